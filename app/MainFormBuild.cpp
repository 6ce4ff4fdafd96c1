// SPDX-License-Identifier: GPL-3.0-or-later
// The window's control tree, its docking (leading and trailing sides swap in
// right-to-left mode) and the wiring of the controls' events.

#include "app/ExpenseList.h"
#include "app/InsightsView.h"
#include "app/MainForm.h"
#include "app/MainForm_p.h"
#include "controls/Brand.h"
#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "controls/StatCard.h"
#include "controls/Surface.h"
#include "controls/TextLabel.h"
#include "controls/WebLink.h"
#include "lang/Website.h"
#include "theme/Palette.h"
#include "theme/PasswordStrength.h"
#include "theme/Scale.h"
#include "theme/UiLanguage.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {

// Design lengths (scaled at use).
constexpr int kToastHeight = 34;
// Also the space the toast bar keeps free at its trailing side: BuildUI reserves this gap plus the
// link's width, so toast text does not run under the link.
constexpr int kLinkTrailing = 8;
// Padding that AutoWidth adds around the link's text when it sizes the link.
constexpr int kLinkPad = 8;
// LayOutRoot places the link at this top offset with the strip's height less the same amount, so
// the link still reaches the strip's bottom edge.
constexpr int kLinkTop = 1; // device pixels: the strip's top line stays clear
constexpr int kLinkSizePt = 8;

// The sidebar keeps this width and the content gets the rest. With a 1000-pixel root at scale 1,
// the content is 740 wide.
constexpr int kSidebarWidth = 260;
// The sidebar's edge line towards the content (TSurface's side line, one
// device-independent pixel), which its children leave free.
constexpr int kSidebarLine = 1;
constexpr int kBrandHeight = 76;
constexpr int kTabBarHeight = 52;
constexpr int kTabLeft = 14;
// Tab i starts at kTabLeft + i * kTabStep, so the two tabs start at 14 and 132. At 112 wide each,
// that leaves a 6-pixel gap between them.
constexpr int kTabStep = 118;
constexpr int kTabTop = 4;
constexpr int kTabWidth = 112;
constexpr int kTabHeight = 38;
constexpr int kChipSizePt = 9;
// The foot's buttons start at 4, 52, 92, 132 and 180. Log out ends at 180 + 38 = 218, inside this
// height.
constexpr int kFootHeight = 232;
constexpr int kFootLeft = 10;
// Starting at kFootLeft, the buttons end at 250, inside the 260-wide sidebar and clear of its edge
// line.
constexpr int kFootWidth = 240;
constexpr int kFootButtonHeight = 38;
constexpr int kNewCategoryTop = 4;
constexpr int kThemeTop = 52;
constexpr int kRecurringTop = 92;
constexpr int kSettingsTop = 132;
// Log out sits further in than the buttons above it, spanning 16 to 244.
constexpr int kLogOutLeft = 16;
constexpr int kLogOutTop = 180;
constexpr int kLogOutWidth = 228;

// At scale 1 the header, cards row and toolbar stack to 84 + 104 + 76 = 264 pixels. The list or
// Insights starts there.
constexpr int kContentSide = 28; // header, cards row and toolbar
constexpr int kListSide = 16;
constexpr int kHeaderHeight = 84;
constexpr int kCardsHeight = 104;
constexpr int kToolbarHeight = 76;

constexpr int kStepSize = 40; // Previous and Next
constexpr int kStepTop = 24;
constexpr int kStepGap = 6;
constexpr int kLabelGap = 16;
constexpr int kLabelWidth = 360;
constexpr int kLabelTop = 20;
constexpr int kLabelBottom = 16;
constexpr int kLabelSizePt = 20;
constexpr int kPeriodHeight = 34;
constexpr int kPeriodTop = 27;
constexpr int kPeriodGap = 6;

constexpr int kCardGap = 14;

constexpr int kToolTop = 18;
constexpr int kToolHeight = 42;
constexpr int kToolGap = 10;

// Places a child given in left-to-right coordinates of its parent, mirrored
// inside the parent in right-to-left mode.
void Place(QWidget* child, int x, int y, int width, int height) {
    // Mirroring uses the parent's current width, so the parent must already have its final size.
    // Example: a parent 1000 wide with x 0 and width 260 gives x 740.
    if (UiRightToLeft())
        x = child->parentWidget()->width() - x - width;
    child->setGeometry(x, y, width, height);
}

TSurface* NewPanel(QWidget* parent, TPaletteRole fill, const char* name) {
    auto* panel = new TSurface(parent);
    panel->SetFillRole(fill);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

TModernButton* NewButton(QWidget* parent, TButtonKind kind, TIconKind icon,
                         const QString& caption) {
    auto* button = new TModernButton(caption, kind, parent);
    button->SetIcon(icon);
    return button;
}

// Joins the prefix and the decimal index, for example the prefix followed by "0", "1" and so on.
QByteArray IndexedName(const char* prefix, int index) {
    return QByteArray(prefix) + QByteArray::number(index);
}

} // namespace

void TMainForm::BuildUI() {
    // Fills the strength labels from consecutive string ids starting at sStrength0, one for each
    // label slot.
    for (int i = 0; i < int(StrengthLabels.size()); ++i)
        StrengthLabels[size_t(i)] = Tr(TStr(sStrength0 + i));
    setWindowTitle(UiText(sAppName));

    // The login screen and the root are both children of the window. Submit and language requests
    // pass through LoginSubmit and RequestLanguage.
    FLogin = new TLoginScreen(this);
    FLogin->setObjectName(QString::fromLatin1(mainparts::kLogin));
    FLogin->OnSubmit = [this](QObject*, const QString& userName, const QString& password,
                              TLoginMode mode) { LoginSubmit(userName, password, mode); };
    FLogin->OnLanguage = [this](QObject*, TLanguage language) { RequestLanguage(language); };

    FRoot = NewPanel(this, prPage, mainparts::kRoot);
    // The main view stays hidden behind the login screen until it is shown explicitly.
    FRoot->hide();
    FToast = new TToastBar(FRoot);
    FToast->setObjectName(QString::fromLatin1(mainparts::kToast));
    FWebLink = new TWebLink(FToast);
    FWebLink->SetFontSize(kLinkSizePt);
    FWebLink->SetAlignment(Qt::AlignHCenter);
    FWebLink->SetTexts(UiText(sMadeBy), QString::fromLatin1(kWebsiteHost),
                       QString::fromLatin1(kWebsiteAddress));
    FWebLink->setToolTip(UiText(sVisitWebsite));
    FWebLink->AutoWidth(Scale(kLinkPad));
    // The link is sized by AutoWidth before its width is read here for the toast's reserved space.
    FToast->SetReservedRight(Scale(kLinkTrailing) + FWebLink->width());

    BuildSidebar();
    BuildContent();

    // Its two commands, Edit... and Delete..., act on FContextCategoryId.
    FCategoryMenu = new QMenu(this);
    // The menu belongs to the window, not to the root, so DestroyUI deletes it separately.
    FCategoryMenu->setObjectName(QString::fromLatin1(mainparts::kCategoryMenu));
    connect(FCategoryMenu->addAction(UiText(sMenuEdit)), &QAction::triggered, this,
            [this] { CmdEditCategory(); });
    connect(FCategoryMenu->addAction(UiText(sMenuDelete)), &QAction::triggered, this,
            [this] { CmdDeleteCategory(); });

    // After the handler is set, LayOutRoot is also called directly, so the panels get their places
    // at once and not only when a resize is reported.
    FRoot->OnResized = [this](QObject*) { LayOutRoot(); };
    FLogin->setGeometry(rect());
    FRoot->setGeometry(rect());
    LayOutRoot();
}

void TMainForm::BuildSidebar() {
    FSidebar = NewPanel(FRoot, prSidebar, mainparts::kSidebar);
    // Draws the edge line that LayOutSidebar keeps clear through kSidebarLine.
    FSidebar->SetSideLine(true);
    FBrand = new TBrand(FSidebar);
    FBrand->setObjectName(QString::fromLatin1(mainparts::kBrand));
    FBrand->SetTitle(UiText(sAppName));

    FTabBar = NewPanel(FSidebar, prSidebar, "mainTabBar");
    const TStr tabCaptions[] = {sTabExpenses, sTabIncomes};
    const TIconKind tabIcons[] = {ikWallet, ikTrend};
    for (int i = 0; i < int(FTabs.size()); ++i) {
        auto* tab = NewButton(FTabBar, bkChip, tabIcons[i], UiText(tabCaptions[i]));
        tab->setObjectName(IndexedName(mainparts::kTabPrefix, i));
        tab->SetFontSize(kChipSizePt);
        // Index 1 is the Incomes tab, so only that tab asks for the income view.
        tab->OnClick = [this, i](QObject*) { TabClicked(i == 1); };
        FTabs[size_t(i)] = tab;
    }

    FSideFoot = NewPanel(FSidebar, prSidebar, "mainSideFoot");
    FNewCategoryButton = NewButton(FSideFoot, bkTab, ikPlus, UiText(sNewCategory));
    FThemeButton = NewButton(FSideFoot, bkTab, ikContrast, UiText(sDarkMode));
    FThemeButton->setObjectName(QString::fromLatin1(mainparts::kThemeButton));
    FThemeButton->SetCaption(ThemeCaption());
    // The manager acts on the data at once, as the category commands above
    // it do, so it stands with them rather than among the settings.
    FRecurringButton = NewButton(FSideFoot, bkTab, ikRefresh, UiText(sRecurring));
    FRecurringButton->setObjectName(QString::fromLatin1(mainparts::kRecurringButton));
    FRecurringButton->OnClick = [this](QObject*) { CmdRecurring(); };
    FSettingsButton = NewButton(FSideFoot, bkTab, ikGear, UiText(sSettings));
    // Only these four buttons are left-aligned; log out keeps its default alignment.
    for (TModernButton* button :
         {FNewCategoryButton, FThemeButton, FRecurringButton, FSettingsButton})
        button->SetContentAlign(Qt::AlignLeft);
    FLogOutButton = NewButton(FSideFoot, bkSecondary, ikLogout, UiText(sLogOut));
    FLogOutButton->setObjectName(QString::fromLatin1(mainparts::kLogOutButton));
    FNewCategoryButton->setObjectName(QString::fromLatin1(mainparts::kNewCategoryButton));
    FSettingsButton->setObjectName(QString::fromLatin1(mainparts::kSettingsButton));
    FNewCategoryButton->OnClick = [this](QObject*) { CmdNewCategory(); };
    FThemeButton->OnClick = [this](QObject*) { CmdToggleTheme(); };
    FSettingsButton->OnClick = [this](QObject*) { CmdSettings(); };
    FLogOutButton->OnClick = [this](QObject*) { CmdLogOut(); };
    // The foot keeps its left-to-right places in both directions: the
    // buttons span almost the whole width.
    FNewCategoryButton->setGeometry(Scale(kFootLeft), Scale(kNewCategoryTop), Scale(kFootWidth),
                                    Scale(kFootButtonHeight));
    FThemeButton->setGeometry(Scale(kFootLeft), Scale(kThemeTop), Scale(kFootWidth),
                              Scale(kFootButtonHeight));
    FRecurringButton->setGeometry(Scale(kFootLeft), Scale(kRecurringTop), Scale(kFootWidth),
                                  Scale(kFootButtonHeight));
    FSettingsButton->setGeometry(Scale(kFootLeft), Scale(kSettingsTop), Scale(kFootWidth),
                                 Scale(kFootButtonHeight));
    FLogOutButton->setGeometry(Scale(kLogOutLeft), Scale(kLogOutTop), Scale(kLogOutWidth),
                               Scale(kFootButtonHeight));

    // Fills the space between the tab bar and the foot; LayOutSidebar gives it that height.
    FCategoryNav = new TNavList(FSidebar);
    FCategoryNav->setObjectName(QString::fromLatin1(mainparts::kCategoryNav));
    // Named for its purpose: the selected row is announced by the row itself.
    FCategoryNav->setAccessibleName(UiText(sCategories));
    FCategoryNav->OnChange = [this](QObject*) { CategoryChanged(); };
    // The row's key and the screen point go to CategoryMenuRequested, which opens the menu for
    // that row.
    FCategoryNav->OnItemMenu = [this](QObject*, const QString& key, const QPoint& at) {
        CategoryMenuRequested(key, at);
    };

    // The layouts chain: LayOutRoot resizes the sidebar, this handler places the tab bar, and the
    // tab bar's own handler then places the tabs mirrored.
    FSidebar->OnResized = [this](QObject*) { LayOutSidebar(); };
    FTabBar->OnResized = [this](QObject*) {
        for (int i = 0; i < int(FTabs.size()); ++i)
            Place(FTabs[size_t(i)], Scale(kTabLeft + i * kTabStep), Scale(kTabTop),
                  Scale(kTabWidth), Scale(kTabHeight));
    };
}

void TMainForm::BuildContent() {
    FContent = NewPanel(FRoot, prPage, mainparts::kContent);

    FHeader = NewPanel(FContent, prPage, "mainHeader");
    // Previous and Next have icons only, so their tooltip and accessible name carry the text.
    FPrevButton = NewButton(FHeader, bkSecondary, ikChevronLeft, QString());
    FPrevButton->setObjectName(QString::fromLatin1(mainparts::kPrevious));
    FPrevButton->setToolTip(UiText(sPrevious));
    FPrevButton->setAccessibleName(UiText(sPrevious));
    FPrevButton->OnClick = [this](QObject*) { StepClicked(-1); };
    FNextButton = NewButton(FHeader, bkSecondary, ikChevronRight, QString());
    FNextButton->setObjectName(QString::fromLatin1(mainparts::kNext));
    FNextButton->setToolTip(UiText(sNext));
    FNextButton->setAccessibleName(UiText(sNext));
    FNextButton->OnClick = [this](QObject*) { StepClicked(+1); };
    FPeriodLabel = new TTextLabel(FHeader);
    FPeriodLabel->setObjectName(QString::fromLatin1(mainparts::kPeriodLabel));
    FPeriodLabel->SetFontSize(kLabelSizePt);
    FPeriodLabel->SetBold(true);
    const TStr periodCaptions[] = {sMonth, sYear, sAllTime};
    for (int i = 0; i < int(FPeriodButtons.size()); ++i) {
        auto* button = NewButton(FHeader, bkChip, ikNone, UiText(periodCaptions[i]));
        button->setObjectName(IndexedName(mainparts::kPeriodPrefix, i));
        button->SetFontSize(kChipSizePt);
        // The height is set first and AutoWidth then fits the width. LayOutHeader reads that width
        // to dock the button from the trailing edge.
        button->resize(0, Scale(kPeriodHeight));
        button->AutoWidth();
        // Index i becomes TPeriodKind(i), so the caption order Month, Year, All time has to follow
        // the order of that enum.
        button->OnClick = [this, i](QObject*) { PeriodClicked(TPeriodKind(i)); };
        FPeriodButtons[size_t(i)] = button;
    }

    FCardsRow = NewPanel(FContent, prPage, mainparts::kCardsRow);
    for (int i = 0; i < int(FCards.size()); ++i) {
        FCards[size_t(i)] = new TStatCard(FCardsRow);
        FCards[size_t(i)]->setObjectName(IndexedName(mainparts::kCardPrefix, i));
    }

    FToolbar = NewPanel(FContent, prPage, "mainToolbar");
    FAddButton = NewButton(FToolbar, bkPrimary, ikPlus, UiText(sAddExpense));
    FAddButton->setObjectName(QString::fromLatin1(mainparts::kAddButton));
    FAddButton->resize(0, Scale(kToolHeight));
    FAddButton->AutoWidth();
    FExportButton = NewButton(FToolbar, bkSecondary, ikDownload, QString());
    FExportButton->setObjectName(QString::fromLatin1(mainparts::kExportButton));
    FExportButton->setToolTip(UiText(sExportCsv));
    FExportButton->setAccessibleName(UiText(sExportCsv));
    FAddButton->OnClick = [this](QObject*) { CmdAddEntry(); };
    FExportButton->OnClick = [this](QObject*) { CmdExportCsv(); };
    // Beside the export: both act on the slice the list shows, where the
    // period buttons choose which slice that is.
    FInsightsButton = NewButton(FToolbar, bkChip, ikChart, QString());
    FInsightsButton->setObjectName(QString::fromLatin1(mainparts::kInsightsButton));
    FInsightsButton->setToolTip(UiText(sInsights) + QStringLiteral(" (Ctrl+I)"));
    FInsightsButton->setAccessibleName(UiText(sInsights));
    FInsightsButton->OnClick = [this](QObject*) { CmdToggleInsights(); };
    FStatementButton = NewButton(FToolbar, bkSecondary, ikBank, QString());
    FStatementButton->setObjectName(QString::fromLatin1(mainparts::kStatementButton));
    FStatementButton->setToolTip(UiText(sImportStatement));
    FStatementButton->setAccessibleName(UiText(sImportStatement));
    FStatementButton->OnClick = [this](QObject*) { CmdImportStatement(); };
    FSearch = new TInputFrame(FToolbar, ikSearch, false, false);
    FSearch->setObjectName(QString::fromLatin1(mainparts::kSearch));
    FSearch->SetPlaceholder(UiText(sSearchHint));
    // Every edit of the search text recomputes the view. The filter on the edit lets eventFilter
    // see its keys.
    connect(FSearch->Edit(), &QLineEdit::textChanged, this, [this] { Refresh(); });
    FSearch->Edit()->installEventFilter(this);

    FList = new TExpenseList(FContent);
    FList->setObjectName(QString::fromLatin1(mainparts::kEntryList));
    // The list reads the window's own store; it does not hold a copy.
    FList->SetStore(&FStore);
    FList->OnEditEntry = [this](QObject*, const TExpense& entry) { CmdEditEntry(entry); };
    FList->OnDeleteEntry = [this](QObject*, const TExpense& entry) { CmdDeleteEntry(entry); };

    FInsights = new TInsightsView(FContent);
    FInsights->setObjectName(QString::fromLatin1(mainparts::kInsights));
    // Insights gets the same rectangle as the list, and only one of the two is visible at a time.
    FInsights->hide();
    FInsights->OnSliceActivated = [this](QObject*, const std::string& key) {
        InsightSliceActivated(key);
    };
    FInsights->OnBarActivated = [this](QObject*, const TDate& first, TInsightStep step) {
        InsightBarActivated(first, step);
    };
    FInsights->OnSavePicture = [this](QObject*) { CmdSaveInsightsPicture(); };

    FContent->OnResized = [this](QObject*) { LayOutContent(); };
    FHeader->OnResized = [this](QObject*) { LayOutHeader(); };
    FCardsRow->OnResized = [this](QObject*) { LayoutCards(); };
    FToolbar->OnResized = [this](QObject*) { LayOutToolbar(); };
}

void TMainForm::DestroyUI() {
    // The filter is removed from the edit before its panel is deleted with the root.
    if (FSearch)
        FSearch->Edit()->removeEventFilter(this);
    delete FLogin;
    delete FCategoryMenu;
    // Deleting the root deletes every control below it. The QPointers then read null, which is why
    // later layout code checks them.
    delete FRoot; // with every control of the main view
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Guarded because the pointers are null between DestroyUI and the next BuildUI.
    if (FLogin)
        FLogin->setGeometry(rect());
    if (FRoot)
        FRoot->setGeometry(rect());
}

// Example with a 1000×700 root at scale 1: the toast strip sits at y 666 with height 34, the
// sidebar is 260×666 at x 0, and the content is 740 wide at x 260. Right to left, the sidebar
// moves to x 740 and the content to x 0.
void TMainForm::LayOutRoot() {
    if (!FRoot || !FContent)
        return;
    const int width = FRoot->width();
    const int toastHeight = Scale(kToastHeight);
    const int above = FRoot->height() - toastHeight;
    FToast->setGeometry(0, above, width, toastHeight);
    // The link is mirrored inside the toast, whose width was set on the line above.
    Place(FWebLink, width - Scale(kLinkTrailing) - FWebLink->width(), kLinkTop, FWebLink->width(),
          toastHeight - kLinkTop);
    const int sidebarWidth = Scale(kSidebarWidth);
    Place(FSidebar, 0, 0, sidebarWidth, above);
    Place(FContent, sidebarWidth, 0, width - sidebarWidth, above);
}

void TMainForm::LayOutSidebar() {
    // Children span 0 to 259 left to right, and mirroring turns that into 1 to 260. Either way the
    // unscaled one-pixel column on the content side stays free.
    const int width = FSidebar->width() - kSidebarLine;
    const int brand = Scale(kBrandHeight);
    const int tabs = Scale(kTabBarHeight);
    const int foot = Scale(kFootHeight);
    Place(FBrand, 0, 0, width, brand);
    Place(FTabBar, 0, brand, width, tabs);
    Place(FSideFoot, 0, FSidebar->height() - foot, width, foot);
    // The category list takes what is left. With a 666-high sidebar at scale 1 that is 666 − 232 −
    // 76 − 52 = 306.
    Place(FCategoryNav, 0, brand + tabs, width, FSidebar->height() - foot - brand - tabs);
}

void TMainForm::LayOutContent() {
    const int side = Scale(kContentSide);
    const int inner = FContent->width() - 2 * side;
    int top = 0;
    for (auto [panel, height] :
         {std::pair{FHeader, Scale(kHeaderHeight)}, std::pair{FCardsRow, Scale(kCardsHeight)},
          std::pair{FToolbar, Scale(kToolbarHeight)}}) {
        // The side margins are equal on both sides, so setGeometry is used directly with no
        // mirroring.
        panel->setGeometry(side, top, inner, height);
        top += height;
    }
    const int listSide = Scale(kListSide);
    for (QWidget* view : {static_cast<QWidget*>(FList), static_cast<QWidget*>(FInsights)})
        view->setGeometry(listSide, top, FContent->width() - 2 * listSide,
                          FContent->height() - top);
}

void TMainForm::LayOutHeader() {
    const int height = FHeader->height();
    int x = 0;
    // When Previous is hidden, both step buttons are skipped and the label moves to x 16.
    // Otherwise the label starts at 40 + 6 + 40 + 16 = 102.
    if (!FPrevButton->isHidden()) {
        const int step = Scale(kStepSize);
        Place(FPrevButton, x, Scale(kStepTop), step, step);
        x += step + Scale(kStepGap);
        Place(FNextButton, x, Scale(kStepTop), step, step);
        x += step;
    }
    const int labelTop = Scale(kLabelTop);
    Place(FPeriodLabel, x + Scale(kLabelGap), labelTop, Scale(kLabelWidth),
          height - labelTop - Scale(kLabelBottom));
    // Trailing-docked from the edge: All time, Year, Month.
    int right = FHeader->width();
    // Placed from the trailing edge inward, starting with the last button, each moved in by its
    // own width plus the gap.
    for (int i = int(FPeriodButtons.size()) - 1; i >= 0; --i) {
        TModernButton* button = FPeriodButtons[size_t(i)];
        right -= button->width();
        Place(button, right, Scale(kPeriodTop), button->width(), Scale(kPeriodHeight));
        right -= Scale(kPeriodGap);
    }
}

void TMainForm::LayoutCards() {
    // A rebuild can leave a card null; in that case nothing is placed.
    for (TStatCard* card : FCards)
        if (!card)
            return;
    const int gap = Scale(kCardGap);
    const int last = int(FCards.size()) - 1;
    // Four equal cards with three gaps between them. Example: a 684-wide row gives (684 − 42) / 4
    // = 160, with the remainder dropped.
    const int width = (FCardsRow->width() - last * gap) / int(FCards.size());
    for (int i = 0; i <= last; ++i) {
        // Right to left, card 0 takes the last slot, so with 160-wide cards it sits at x 3 × 174 =
        // 522.
        const int slot = UiRightToLeft() ? last - i : i;
        FCards[size_t(i)]->setGeometry(slot * (width + gap), 0, width, FCardsRow->height());
    }
}

void TMainForm::LayOutToolbar() {
    const int top = Scale(kToolTop);
    const int height = Scale(kToolHeight);
    const int gap = Scale(kToolGap);
    // Example at scale 1, with a 684-wide toolbar and a 140-wide Add button: Add goes at 544,
    // export at 492, Insights at 440 and the statement button at 388.
    int right = FToolbar->width() - FAddButton->width();
    Place(FAddButton, right, top, FAddButton->width(), height);
    right -= gap + height;
    Place(FExportButton, right, top, height, height);
    right -= gap + height;
    Place(FInsightsButton, right, top, height, height);
    right -= gap + height;
    Place(FStatementButton, right, top, height, height);
    // Search fills what is left minus one gap, 378 in the example above. It is clamped to 0 when
    // the buttons take the whole width.
    Place(FSearch, 0, top, std::max(0, right - gap), height);
}
