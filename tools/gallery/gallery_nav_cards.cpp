// SPDX-License-Identifier: GPL-3.0-or-later
// The sidebar pieces and the cards of the main view: brand block, navigation
// list (selected row with the keyboard focus ring, hovered row with its
// more-button, colour tiles, headers), stat cards and the status strip, in
// the light and the dark theme, left to right and right to left, at each of
// kSheetRatios. A second sheet shows them as narrow as the window's least
// size makes them, with sums of 1,234,567,890.12: the list scrolled (its
// thumb) with sums wider than their column, and cards whose values step
// their font down.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/GallerySupport.h"
#include "tools/gallery/Modes.h"

#include "controls/Brand.h"
#include "controls/NavList.h"
#include "controls/StatCard.h"
#include "controls/Surface.h"
#include "controls/ToastBar.h"
#include "theme/BrandLogo.h"
#include "theme/Icons.h"
#include "theme/Layer.h"
#include "theme/Palette.h"

#include <QDir>
#include <QImage>

#include <iterator>
#include <vector>

namespace {

// The logo is drawn at this ratio so its curves can be judged closely.
constexpr qreal kLogoRatio = 2.0;
constexpr int kSidebarWidth = 250;
constexpr int kSheetWidth = 1000;
constexpr int kSheetHeight = 720;
constexpr int kPad = 16;
constexpr int kCardWidth = 230;
constexpr int kCardGap = 12;
constexpr int kStripHeight = 34;

// The more-button of a row, in real (possibly mirrored) coordinates.
QPoint MoreButtonPoint(const TNavList* list, int row) {
    const int x = list->MoreButtonLeft() + Scale(12);
    return QPoint(UiRightToLeft() ? list->width() - 1 - x : x,
                  list->ItemTop(row) + list->ItemHeight(row) / 2);
}

// The sample text in English, or in Arabic on the right-to-left sheets.
QString InLanguage(bool arabic, const char* en, const char* ar) {
    return arabic ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}

void FillNav(TNavList* list, bool arabic) {
    const auto t = [arabic](const char* en, const char* ar) { return InLanguage(arabic, en, ar); };
    list->AddHeader(t("Overview", "نظرة عامة"));
    list->AddItem(t("All expenses", "كل المصاريف"), "all", ikGrid, "128", false);
    list->AddItem(t("Uncategorized", "بدون فئة"), "none", ikInbox, "3", false);
    list->AddHeader(t("Categories", "الفئات"));
    list->AddItem(t("Food", "طعام"), "cat:1", ikFood, "42", true, QColor("#F97316"));
    list->AddItem(t("Transport", "مواصلات"), "cat:2", ikCar, "17", true, QColor("#0EA5E9"));
    list->AddItem(t("Shopping", "تسوق"), "cat:3", ikBag, "9", true, QColor("#EC4899"));
    list->AddItem(t("Bills and a very long category name", "فواتير"), "cat:4", ikBolt, "1,204",
                  true, QColor("#F59E0B"));
    list->AddItem(t("Health", "صحة"), "cat:5", ikHeart, "", true, QColor("#EF4444"));
}

void Sheet(const QString& outDir, const gallery::TMode& mode, qreal ratio) {
    gallery::TModeScope scope(mode);
    const bool arabic = mode.RightToLeft;
    const auto t = [arabic](const char* en, const char* ar) { return InLanguage(arabic, en, ar); };

    gallery::TSheetPage host(mode, QSize(kSheetWidth, kSheetHeight));

    auto* sidebar = new TSurface(&host);
    sidebar->SetFillRole(prSidebar);
    sidebar->SetSideLine(true);
    sidebar->setGeometry(host.Leading(0, kSidebarWidth), 0, kSidebarWidth,
                         kSheetHeight - kStripHeight);

    auto* brand = new TBrand(sidebar);
    // Children leave the sidebar's one-pixel side line free.
    const int inner = kSidebarWidth - 1;
    const int innerLeft = mode.RightToLeft ? 1 : 0;
    brand->setGeometry(innerLeft, 0, inner, brand->height());
    brand->SetTitle("Quorvel");
    brand->SetSubtitle(t("Signed in as admin", "مسجّل الدخول باسم admin"));

    // Two lists: the sidebar's with the keyboard focus on its selected row
    // and the mouse on the more-button of the row above, and one on the page
    // with a selection and a hovered row.
    auto* nav = new TNavList(sidebar);
    nav->setGeometry(innerLeft, brand->height(), inner, 360);
    FillNav(nav, arabic);
    nav->SelectKey("cat:2");

    auto* plain = new TNavList(&host);
    plain->setGeometry(host.Leading(kSidebarWidth + kPad, kSidebarWidth), 260, kSidebarWidth, 300);
    FillNav(plain, arabic);
    plain->SelectKey("all");

    // Stat cards: the palette's accent, own accents, a value too long.
    struct TCard {
        TIconKind Icon;
        QColor Accent;
        const char* Title;
        const char* ArTitle;
        const char* Value;
        const char* Subtitle;
    };
    const TCard cards[] = {
        {ikWallet, QColor(), "Total spent", "إجمالي المصاريف", "1,250.00 Lek", "128 expenses"},
        {ikCalendar, Palette(prSuccess), "Today", "اليوم", "12.50 Lek", "1 expense"},
        {ikChart, Palette(prWarning), "Daily average", "المتوسط اليومي", "41.67 Lek",
         "over 30 days"},
        {ikTag, QColor("#EC4899"), "Top category", "الفئة الأعلى", "Groceries and household goods",
         "64% of the total"},
    };
    int x = kSidebarWidth + kPad;
    int y = kPad;
    for (const TCard& c : cards) {
        if (x + kCardWidth > kSheetWidth) {
            x = kSidebarWidth + kPad;
            y += Scale(104) + kCardGap;
        }
        auto* card = new TStatCard(&host);
        card->setGeometry(host.Leading(x, kCardWidth), y, kCardWidth, card->height());
        card->SetData(c.Icon, c.Accent, t(c.Title, c.ArTitle), c.Value, c.Subtitle);
        x += kCardWidth + kCardGap;
    }

    // The strip: a success message with a half-full bar and room kept for a
    // link at its end; above it an error without progress.
    auto* strip = new TToastBar(&host);
    strip->setGeometry(0, kSheetHeight - kStripHeight, kSheetWidth, strip->height());
    strip->SetReservedRight(160);
    strip->ShowMessage(t("Expense added: 12.50 Lek - a message long enough to reach the limit "
                         "that leaves room for the progress bar and the link",
                         "تمت إضافة المصروف: 12.50 Lek"),
                       tkSuccess, 0.5f);
    auto* error = new TToastBar(&host);
    error->setGeometry(host.Leading(kSidebarWidth + kPad, 700),
                       kSheetHeight - 2 * kStripHeight - kPad, 700, error->height());
    error->ShowMessage(t("Could not write the file data.json.tmp", "فشل الحفظ"), tkError, -1.0f);
    auto* info = new TToastBar(&host);
    info->setGeometry(host.Leading(kSidebarWidth + kPad, 700),
                      kSheetHeight - 3 * kStripHeight - 2 * kPad, 700, info->height());
    info->ShowMessage(t("3 of 10 entries", "3 / 10"), tkInfo, 1.5f);

    // Everything is built: the sheet is shown for the focus, then the mouse
    // goes where it points.
    gallery::Focus(&host, nav);
    gallery::MoveMouse(nav, MoreButtonPoint(nav, 4));
    gallery::MoveMouse(plain, QPoint(kSidebarWidth / 2, plain->ItemTop(6) + 10));

    gallery::RenderAt(&host, ratio)
        .save(QDir(outDir).filePath(gallery::SheetName("nav-cards", mode, ratio) + ".png"));
}

// The logo alone at the sizes it is used at (sidebar 38, login header 58) and
// larger, on both page colours.
void LogoSheet(const QString& outDir) {
    constexpr int kSizes[] = {24, 38, 58, 160};
    constexpr int kLogoPad = 12;
    TLayer layer = NewLayer(2 * (160 + 58 + 38 + 24 + 5 * kLogoPad), 160 + 2 * kLogoPad,
                            QColor(0xF6, 0xF7, 0xFB), kLogoRatio);
    float x = kLogoPad;
    for (const bool dark : {false, true}) {
        gallery::TModeScope scope(gallery::kModes[dark ? 1 : 0]);
        const float half = layer.Width() / 2.0f;
        if (dark)
            FillRoundRect(layer, half, 0, layer.Width(), layer.Height(), 0, Palette(prPage));
        for (const int size : kSizes) {
            DrawBrandLogo(layer, x, kLogoPad, size);
            x += size + kLogoPad;
        }
        x = half + kLogoPad;
    }
    layer.Image().save(QDir(outDir).filePath("brand-logo.png"));
}

// The list and the cards at the least window size, with huge sums written
// the English, the Albanian and the Arabic way.
void BigSumsSheet(const QString& outDir, const gallery::TMode& mode, qreal ratio) {
    constexpr int kListHeight = 246;
    constexpr int kNarrowCard = 160;
    constexpr int kRows = 20;
    gallery::TModeScope scope(mode);
    const bool arabic = mode.RightToLeft;
    const auto t = [arabic](const char* en, const char* ar) { return InLanguage(arabic, en, ar); };
    // The sums as the language of the direction writes them (an 8-letter
    // currency is the longest there is), and one that fits the column.
    const QString sums[] = {
        t("\u20AC1,234,567,890.12", "1,234,567,890.12 \u20AC"),
        t("1 234 567 890,12 Lek", "+1,234,567,890.12 Lek"),
        t("-1 234 567 890,12 ABCDEFGH", "-1,234,567,890.12 ABCDEFGH"),
        t("\u20AC12.50", "12.50 \u20AC"),
    };
    gallery::TSheetPage host(
        mode, QSize(3 * (kSidebarWidth + kPad) + kPad, kListHeight + Scale(104) + 3 * kPad));

    // Three lists: at the top, scrolled half way with a hovered row, and at
    // the end with the keyboard focus on the last row.
    std::vector<TNavList*> lists;
    for (int n = 0; n < 3; ++n) {
        auto* sidebar = new TSurface(&host);
        sidebar->SetFillRole(prSidebar);
        sidebar->SetSideLine(true);
        sidebar->setGeometry(host.Leading(kPad + n * (kSidebarWidth + kPad), kSidebarWidth), kPad,
                             kSidebarWidth, kListHeight);
        auto* list = new TNavList(sidebar);
        list->setGeometry(mode.RightToLeft ? 1 : 0, 0, kSidebarWidth - 1, kListHeight);
        list->AddItem(t("All expenses", "كل المصاريف"), "all", ikGrid, sums[0], false);
        list->AddHeader(t("Categories", "الفئات"));
        for (int i = 1; i <= kRows; ++i)
            list->AddItem(t("Groceries and household goods", "البقالة والأدوات المنزلية"),
                          QStringLiteral("cat:%1").arg(i), ikFood,
                          sums[size_t(i) % std::size(sums)], true, QColor("#F97316"));
        list->SelectKey("cat:1");
        lists.push_back(list);
    }
    lists[1]->SetScrollY(lists[1]->MaxScroll() / 2);
    lists[2]->SelectKey(QStringLiteral("cat:%1").arg(kRows));

    const QString values[] = {
        t("\u20AC1,234,567,890.12", "1,234,567,890.12 \u20AC"),
        t("+1 234 567 890,12 Lek", "+1,234,567,890.12 Lek"),
        t("-\u20AC1,234,567,890.12", "-1,234,567,890.12 \u20AC"),
        t("Groceries and household goods", "البقالة والأدوات المنزلية"),
    };
    const char* titles[][2] = {{"Total spent", "إجمالي المصاريف"},
                               {"Total income", "إجمالي الدخل"},
                               {"Balance", "الرصيد"},
                               {"Top category", "الفئة الأعلى"}};
    for (int i = 0; i < 4; ++i) {
        auto* card = new TStatCard(&host);
        card->setGeometry(host.Leading(kPad + i * (kNarrowCard + kCardGap), kNarrowCard),
                          kListHeight + 2 * kPad, kNarrowCard, card->height());
        card->SetData(ikWallet, QColor(), t(titles[i][0], titles[i][1]), values[i],
                      sums[0] + QStringLiteral("  \u00B7  100%"));
    }

    gallery::Focus(&host, lists[2]);
    gallery::MoveMouse(lists[1], QPoint(kSidebarWidth / 2, kListHeight / 2));

    gallery::RenderAt(&host, ratio)
        .save(QDir(outDir).filePath(gallery::SheetName("nav-cards-big", mode, ratio) + ".png"));
}

void NavAndCardsPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes) {
        for (const qreal ratio : gallery::kSheetRatios) {
            Sheet(outDir, mode, ratio);
            BigSumsSheet(outDir, mode, ratio);
        }
    }
    LogoSheet(outDir);
}

} // namespace

QUORVEL_GALLERY("nav-cards", NavAndCardsPage);
