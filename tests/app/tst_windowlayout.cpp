// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at the edges of its layout: the least size with many
// categories and huge sums in every language, the size it starts at on
// screens of every kind, the search box's text per tab and the sidebar's
// edge line.

#include "MainFormTestSupport.h"
#include "app/MainForm.h"
#include "app/MainForm_p.h"
#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "controls/StatCard.h"
#include "controls/Surface.h"
#include "lang/AmountText.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "tests/LookScope.h"
#include "tests/controls/ControlTestSupport.h"
#include "theme/Palette.h"
#include "theme/Window.h"

#include <QtTest>

using namespace controltest;

namespace {

// The window's least size, where the sidebar's list is 246 high.
constexpr int kLeastWidth = 1000;
constexpr int kLeastHeight = 600;
constexpr int kSidebarWidth = 260;
// 1,234,567,890.12
constexpr int64_t kHugeAmount = 123456789012;

// The account file of the window tests in the language and theme, with
// the seeded categories and more expense categories ("Zone ...", listed
// last) up to Count of them, and, when Huge, an expense and an income of
// kHugeAmount today in the first category of each kind.
void WriteLayoutFile(TLanguage language, bool dark, int count, bool huge) {
    WriteAccountFile(false);
    TStore store(DataPath().toStdString());
    store.Load();
    store.Language = LanguageCodes[language];
    store.Dark = dark;
    int expenseCategories = 0;
    for (int i = 0; i < store.CategoryCount(); ++i)
        expenseCategories += store.CategoryAt(i).IsIncome ? 0 : 1;
    for (int i = expenseCategories; i < count; ++i)
        store.AddCategory("Zone " + std::to_string(100 + i), "tag", "", false);
    for (const bool income : {false, true}) {
        for (int i = 0; huge && i < store.CategoryCount(); ++i) {
            if (store.CategoryAt(i).IsIncome == income) {
                store.AddEntry(TDate{2025, 3, 15}, kHugeAmount, store.CategoryAt(i).Id,
                               "Everything", income);
                break;
            }
        }
    }
    store.Save();
}

// The window at its least size, signed in, shown and active.
struct TLeastWindow {
    TMainForm Form{DataPath().toStdString()};

    bool Open() {
        Form.resize(kLeastWidth, kLeastHeight);
        Form.show();
        if (!QTest::qWaitForWindowActive(&Form))
            return false;
        SubmitSignIn(Form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
        DrainQueue();
        return Form.SignedIn() && Form.size() == QSize(kLeastWidth, kLeastHeight);
    }
    TNavList* Nav() { return Part<TNavList>(Form, mainparts::kCategoryNav); }
    void ShowTab(bool incomes) {
        Part<TModernButton>(Form, mainparts::kTabPrefix + QByteArray(incomes ? "1" : "0"))->Click();
    }
};

bool WhollyInView(const TNavList& nav, int row) {
    return nav.ItemTop(row) >= 0 && nav.ItemTop(row) + nav.ItemHeight(row) <= nav.height();
}

QPoint RowCentre(const TNavList& nav, int row) {
    return QPoint(nav.width() / 2, nav.ItemTop(row) + nav.ItemHeight(row) / 2);
}

enum TReach : int { rcWheel, rcEnd, rcDown, rcPageDown };

} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT

    TWindowTestScope FScope;

private slots:
    void init() { StartWindowTest(); }

    void sidebarScrollsToTheLastCategory_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("how");
        for (const int language : {lgEnglish, lgArabic}) {
            const char* code = LanguageCodes[language];
            QTest::addRow("%s, wheel", code) << language << int(rcWheel);
            QTest::addRow("%s, End", code) << language << int(rcEnd);
            QTest::addRow("%s, Down", code) << language << int(rcDown);
            QTest::addRow("%s, Page Down", code) << language << int(rcPageDown);
        }
    }
    void sidebarScrollsToTheLastCategory() {
        // At 1000 x 600 the list shows some four of twenty categories (the
        // sidebar's foot holds five buttons); the
        // last one comes into view by wheel and by keys, and a click
        // selects it and the one above it.
        QFETCH(int, language);
        QFETCH(int, how);
        const TUiLanguageScope ui{TLanguage(language)};
        WriteLayoutFile(TLanguage(language), false, 20, false);
        TLeastWindow window;
        QVERIFY(window.Open());
        TNavList* nav = window.Nav();
        QCOMPARE(nav->height(), 206);
        const int last = nav->Count() - 1;
        QCOMPARE(last, 21); // "all", the header, 20 categories
        QVERIFY(!WhollyInView(*nav, last));
        nav->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(nav->hasFocus());

        switch (TReach(how)) {
        case rcWheel:
            for (int notch = 0; notch < 20; ++notch)
                Wheel(nav, QPoint(nav->width() / 2, 100), -120);
            break;
        case rcEnd:
            QTest::keyClick(nav, Qt::Key_End);
            break;
        case rcDown:
            for (int row = 0; row < 20; ++row)
                QTest::keyClick(nav, Qt::Key_Down);
            break;
        case rcPageDown:
            for (int page = 0; page < 8; ++page)
                QTest::keyClick(nav, Qt::Key_PageDown);
            break;
        }
        // The refreshes of the view on the way keep the rows where they are.
        QCOMPARE(nav->ScrollY(), nav->MaxScroll());
        QVERIFY(WhollyInView(*nav, last));
        if (how != rcWheel)
            QCOMPARE(window.Form.View().CategoryFilter, nav->Items()[last].Key.toStdString());

        for (const int row : {last - 1, last}) {
            QTest::mouseClick(nav, Qt::LeftButton, {}, RowCentre(*nav, row));
            QCOMPARE(window.Form.View().CategoryFilter, nav->Items()[row].Key.toStdString());
            QCOMPARE(nav->ItemIndex(), row);
            QCOMPARE(nav->ScrollY(), nav->MaxScroll());
        }
    }

    void sumsAndValuesStayWhole_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("incomes");
        for (const int language : {lgEnglish, lgAlbanian, lgArabic}) {
            const char* code = LanguageCodes[language];
            QTest::addRow("%s, expenses", code) << language << false;
            QTest::addRow("%s, incomes", code) << language << true;
        }
    }
    void sumsAndValuesStayWhole() {
        // 1,234,567,890.12 in every card and every sidebar row at the least
        // size: each text measures no wider than the box it is drawn in, and
        // no caption reaches into a sum's box.
        QFETCH(int, language);
        QFETCH(bool, incomes);
        const TUiLanguageScope ui{TLanguage(language)};
        WriteLayoutFile(TLanguage(language), false, 7, true);
        TLeastWindow window;
        QVERIFY(window.Open());
        window.ShowTab(incomes);
        DrainQueue();

        for (int i = 0; i < 4; ++i) {
            auto* card =
                Part<TStatCard>(window.Form, mainparts::kCardPrefix + QByteArray::number(i));
            const TStatCardTexts texts = card->Texts();
            QVERIFY2(ShowsWhole(card->Value(), texts.ValueFont, texts.Value.width()),
                     qPrintable(card->Value()));
            QVERIFY2(ShowsWhole(card->Title(), texts.TitleFont, texts.Title.width()),
                     qPrintable(card->Title()));
        }

        TNavList* nav = window.Nav();
        int sums = 0;
        for (int row = 0; row < nav->Count(); ++row) {
            const TNavItem& item = nav->Items()[size_t(row)];
            if (item.IsHeader || item.Badge.isEmpty())
                continue;
            const TNavRowTexts texts = nav->RowTexts(row);
            QVERIFY2(ShowsWhole(item.Badge, texts.BadgeFont, texts.Badge.width()),
                     qPrintable(item.Badge));
            QVERIFY2(texts.Caption.right() < texts.Badge.left(), qPrintable(item.Caption));
            sums += item.Badge.contains(QString::fromStdString(
                        MoneyText(kHugeAmount, window.Form.Store().Currency)))
                        ? 1
                        : 0;
        }
        // "All" and the category of the huge entry.
        QCOMPARE(sums, 2);
    }

    void startGeometry_data() {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("start");
        const QSize wanted(1180, 760), minimum(1000, 600);
        const QSize wanted2(2360, 1520), minimum2(2000, 1200);
        QTest::newRow("room to spare: centred")
            << wanted << minimum << QRect(0, 0, 1920, 1040) << QRect(370, 140, 1180, 760);
        QTest::newRow("scale 2 on 2400 x 1500, a panel on top: as tall as the area")
            << wanted2 << minimum2 << QRect(0, 48, 2400, 1452) << QRect(20, 48, 2360, 1452);
        QTest::newRow("a laptop: the area's height, centred across")
            << wanted << minimum << QRect(0, 0, 1366, 728) << QRect(93, 0, 1180, 728);
        QTest::newRow("lower than the minimum: the minimum's height, from the top")
            << wanted << minimum << QRect(0, 24, 1024, 576) << QRect(0, 24, 1024, 600);
        QTest::newRow("smaller both ways: the minimum at the corner")
            << wanted << minimum << QRect(0, 0, 800, 600) << QRect(0, 0, 1000, 600);
        QTest::newRow("a second screen to the right")
            << wanted << minimum << QRect(1920, 0, 2560, 1440) << QRect(2610, 340, 1180, 760);
        QTest::newRow("a screen left of the primary")
            << wanted << minimum << QRect(-1280, 0, 1280, 1024) << QRect(-1230, 132, 1180, 760);
        QTest::newRow("exactly the wanted size")
            << wanted << minimum << QRect(0, 0, 1180, 760) << QRect(0, 0, 1180, 760);
        QTest::newRow("no screen: the wanted size")
            << wanted << minimum << QRect() << QRect(0, 0, 1180, 760);
    }
    void startGeometry() {
        QFETCH(QSize, wanted);
        QFETCH(QSize, minimum);
        QFETCH(QRect, available);
        QFETCH(QRect, start);
        QCOMPARE(StartGeometry(wanted, minimum, available), start);
    }

    void windowStartsOnTheScreen() {
        // The test screen is smaller than the design: the window starts at
        // what it allows, never below the minimum.
        WriteAccountFile();
        TMainForm form(DataPath().toStdString());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize minimum(Scale(1000), Scale(600));
        QCOMPARE(form.minimumSize(), minimum);
        QCOMPARE(form.geometry(), StartGeometry(QSize(Scale(1180), Scale(760)), minimum, area));
        QVERIFY(form.width() >= minimum.width() && form.height() >= minimum.height());
    }

    void searchTextFollowsTheTab_data() {
        QTest::addColumn<int>("language");
        for (const int language : {lgEnglish, lgAlbanian, lgArabic})
            QTest::addRow("%s", LanguageCodes[language]) << language;
    }
    void searchTextFollowsTheTab() {
        QFETCH(int, language);
        const TUiLanguageScope ui{TLanguage(language)};
        WriteLayoutFile(TLanguage(language), false, 7, false);
        TLeastWindow window;
        QVERIFY(window.Open());
        auto* search = Part<TInputFrame>(window.Form, mainparts::kSearch);
        const QString expenses = QString::fromStdString(Tr(sSearchHint));
        const QString incomes = QString::fromStdString(Tr(sSearchIncomesHint));
        QVERIFY(expenses != incomes);
        QCOMPARE(search->Placeholder(), expenses);
        window.ShowTab(true);
        QCOMPARE(search->Placeholder(), incomes);
        window.ShowTab(false);
        QCOMPARE(search->Placeholder(), expenses);
        // A language switch rebuilds the box on the tab where the user is.
        window.ShowTab(true);
        window.Form.RequestLanguage(lgEnglish);
        DrainQueue();
        search = Part<TInputFrame>(window.Form, mainparts::kSearch);
        QCOMPARE(search->Placeholder(), QStringLiteral("Search incomes"));
    }

    void sidebarEdgeLine_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("language");
        QTest::newRow("light") << false << int(lgEnglish);
        QTest::newRow("dark") << true << int(lgEnglish);
        QTest::newRow("light, right to left") << false << int(lgArabic);
        QTest::newRow("dark, right to left") << true << int(lgArabic);
    }
    void sidebarEdgeLine() {
        // A one-pixel line in the border colour runs the sidebar's whole
        // height on its side towards the content, the left one in right to
        // left: past the brand, the tabs, the list and the foot.
        QFETCH(bool, dark);
        QFETCH(int, language);
        const TUiLanguageScope ui{TLanguage(language)};
        const TThemeScope theme(dark);
        WriteLayoutFile(TLanguage(language), dark, 7, false);
        TLeastWindow window;
        QVERIFY(window.Open());
        QCOMPARE(IsDarkTheme(), dark);
        const QImage image = Render(&window.Form);
        const bool rightToLeft = language == lgArabic;
        const int line = rightToLeft ? kLeastWidth - kSidebarWidth : kSidebarWidth - 1;
        const int inside = rightToLeft ? line + 1 : line - 1;
        const int outside = rightToLeft ? line - 1 : line + 1;
        const int sidebarBottom = kLeastHeight - 34;
        for (int y = 0; y < sidebarBottom; ++y)
            QCOMPARE(image.pixelColor(line, y), Palette(prBorder));
        // Brand, tabs, list, foot: the sidebar's own colour beside the line,
        // the page beyond it.
        for (const int y : {30, 100, 200, 400, 500}) {
            QCOMPARE(image.pixelColor(inside, y), Palette(prSidebar));
            QCOMPARE(image.pixelColor(outside, y), Palette(prPage));
        }
    }
};

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
