// SPDX-License-Identifier: GPL-3.0-or-later
// Insights as the user meets them in the window: the switch (button and
// Ctrl+I) that survives a language change and a log out, a click on a slice
// and on a bar, the keys, the tooltips, the accessible children and their
// names, hit tests in right to left, the empty state and the picture saved
// as a PNG file (refused over the data file's neighbours).

#include "MainFormTestSupport.h"
#include "app/ExpenseList.h"
#include "app/InsightsView.h"
#include "app/InsightsViewLayout_p.h"
#include "app/MainForm.h"
#include "app/MainForm_p.h"
#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "controls/TextLabel.h"
#include "controls/ToastBar.h"
#include "dialogs/ThemedDialog.h"
#include "tests/AccessibleEventLog.h"
#include "tests/DialogAnswers.h"
#include "tests/LookScope.h"
#include "tests/controls/ControlTestSupport.h"
#include "tests/view/ViewTestSupport.h"
#include "view/AmountSum.h"
#include "view/ViewCache.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <cmath>
#include <memory>
#include <numbers>

using namespace controltest;

namespace {

// A view of its own over fixed figures: two slices and three month bars.
TInsights SampleInsights() {
    // Builds the figures by hand, so these tests never go through a store. The two slices become
    // parts 0 and 1 and the three bars become parts 2 to 4, for five parts in all. Food's 12000 of
    // the 16000 total is the 75% share and Other's 4000 is the 25% share, and the views render
    // these sums as €120.00, €40.00 and €160.00.
    TInsights insights;
    insights.Period = pkYear;
    insights.EntryCount = 3;
    insights.Total = 16000;
    insights.HasPrevious = true;
    TInsightSlice food;
    food.Key = "cat:1";
    food.Name = "Food";
    food.Icon = ikFood;
    food.Color = QColor(0xF9, 0x73, 0x16);
    food.Sum = 12000;
    food.PreviousSum = 10000;
    food.Share = 75;
    // 12000 against a previous 10000 is what the accessible description later reads as "up 20% on
    // the period before", with €100.00 in the tooltip.
    food.Change = ChangeBetween(food.Sum, food.PreviousSum);
    // Other gets no Key and no Color, and accessibleChildren expects activating it not to report
    // any key.
    TInsightSlice other;
    other.Name = "Other categories";
    other.Icon = ikGrid;
    other.Sum = 4000;
    other.Share = 25;
    // A previous sum of 0 is the case the accessible description expects to read as "new".
    other.Change = ChangeBetween(other.Sum, 0);
    insights.Slices = {food, other};
    insights.Step = isMonth;
    for (int m = 1; m <= 3; ++m) {
        TInsightBar bar;
        bar.First = {2025, m, 1};
        // Bars hold 1000, 2000 and 123456; the last one shows that thousands separators and cents
        // appear in names and tooltips as "€1,234.56".
        bar.Value = m == 3 ? 123456 : 1000 * m;
        bar.Name = QStringLiteral("Month %1").arg(m);
        bar.Label = QString::number(m);
        insights.Bars.push_back(bar);
    }
    // The chart's accessible name is taken from this line when there is data.
    insights.Comparison = "€160.00 this year";
    return insights;
}

// Click and hit-test target for a part; QRect::center uses integer halves, so it falls inside any
// non-empty rect.
QPoint Centre(const QRect& rect) {
    return rect.center();
}

} // namespace

// Tests before the "view alone" marker drive a whole signed-in TMainForm, and the rest build a
// bare TInsightsView. FScope lasts for the whole object, while FDir and FForm are rebuilt for each
// test through init, SignIn and cleanup.
class TestInsights : public QObject {
    Q_OBJECT

    TWindowTestScope FScope;
    // Holds the PNG that saveAsPng writes; a new directory per test keeps one test's file from
    // satisfying the next.
    std::unique_ptr<QTemporaryDir> FDir;
    // Created lazily by SignIn and destroyed in cleanup, so each test starts from a fresh window.
    std::unique_ptr<TMainForm> FForm;

    // On the first call it writes the account file and builds a shown, signed-in window. After a
    // CmdLogOut in the same test, it signs the same window in again, so whatever view state that
    // window keeps is what the test then checks.
    void SignIn() {
        if (!FForm) {
            WriteAccountFile();
            FForm = ShownSignedInWindow();
        } else {
            // Signed out by the test: the same window signs in again.
            SubmitSignIn(*FForm, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
        }
        QVERIFY(FForm->SignedIn());
    }
    // Parts are looked up again on every call, because a language change rebuilds every control
    // and a stored pointer would point at a destroyed widget.
    TInsightsView* View() { return Part<TInsightsView>(*FForm, mainparts::kInsights); }
    TExpenseList* List() { return Part<TExpenseList>(*FForm, mainparts::kEntryList); }
    TModernButton* Button() { return Part<TModernButton>(*FForm, mainparts::kInsightsButton); }
    // Slices are numbered before bars, so a slice's index is also its part index; -1 when no slice
    // has that name.
    int SliceNamed(const QString& name) {
        const auto& slices = View()->Data().Slices;
        for (int k = 0; k < int(slices.size()); ++k)
            if (slices[size_t(k)].Name == name)
                return k;
        return -1;
    }
    // A bar's part index is offset by the slice count. With the sample's two slices, bar 0 is part
    // 2 and bar 2 is part 4. Returns -1 when no bar starts on that date.
    int BarOf(const TDate& first) {
        const auto& bars = View()->Data().Bars;
        for (int k = 0; k < int(bars.size()); ++k)
            if (bars[size_t(k)].First == first)
                return int(View()->Data().Slices.size()) + k;
        return -1;
    }

private slots:
    // Stops the whole run at once when XDG_DATA_HOME is unset or empty, since
    // qEnvironmentVariableIsEmpty treats both alike.
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME")); }
    void init() {
        StartWindowTest();
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }
    // Dropping the window here is what makes the next test's SignIn build a new one.
    void cleanup() { FForm.reset(); }

    void switchIsKeptInTheViewState() {
        SignIn();
        QVERIFY(List()->isVisible());
        QVERIFY(!View()->isVisible());
        QVERIFY(!Button()->Checked());
        QTest::mouseClick(Button(), Qt::LeftButton);
        QVERIFY(FForm->View().ShowInsights);
        QVERIFY(View()->isVisible());
        QVERIFY(!List()->isVisible());
        QVERIFY(Button()->Checked());
        // The signed-in account's data has two entries in the period first shown.
        QCOMPARE(View()->Data().EntryCount, int64_t(2));
        // The button sits beside the export button, on its leading side.
        const auto* exportButton = Part<TModernButton>(*FForm, mainparts::kExportButton);
        // A strictly smaller right edge puts the button on the export button's left, in the same
        // row.
        QVERIFY(Button()->geometry().right() < exportButton->geometry().left());
        QCOMPARE(Button()->geometry().top(), exportButton->geometry().top());

        // A language change rebuilds every control; the choice stays.
        FForm->RequestLanguage(lgAlbanian);
        // The language switch completes through queued events, which are processed before the
        // checks.
        DrainQueue();
        QVERIFY(View()->isVisible());
        QVERIFY(Button()->Checked());
        QCOMPARE(View()->Data().Slices.front().Name, QString("Pa kategori"));
        FForm->RequestLanguage(lgEnglish);
        DrainQueue();

        // So does a log out and a sign-in.
        FForm->CmdLogOut();
        SignIn();
        QVERIFY(View()->isVisible());

        // Ctrl+I goes back to the list, wherever the focus is.
        QTest::keyClick(Part<TInputFrame>(*FForm, mainparts::kSearch)->Edit(), Qt::Key_I,
                        Qt::ControlModifier);
        QVERIFY(!FForm->View().ShowInsights);
        QVERIFY(List()->isVisible());
        QVERIFY(!View()->isVisible());
        QTest::keyClick(List(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(View()->isVisible());
    }

    void followsTheSearch() {
        SignIn();
        FForm->CmdToggleInsights();
        QTest::keyClicks(Part<TInputFrame>(*FForm, mainparts::kSearch)->Edit(), "taxi");
        QCOMPARE(View()->Data().EntryCount, int64_t(1));
        // keyClicks appends, so the search now reads "taxinothing" and matches no entry.
        QTest::keyClicks(Part<TInputFrame>(*FForm, mainparts::kSearch)->Edit(), "nothing");
        // The list's empty texts, in the view and for screen readers.
        QVERIFY(View()->Data().Empty());
        QCOMPARE(View()->EmptyTitle(), QString("No matches"));
        QCOMPARE(View()->EmptyTitle(), List()->EmptyTitle());
        QCOMPARE(View()->EmptyHint(), List()->EmptyHint());
        // With no data the chart speaks the list's empty title and hint and exposes no children.
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(View());
        QCOMPARE(chart->text(QAccessible::Name), QString("No matches"));
        QCOMPARE(chart->text(QAccessible::Description), List()->EmptyHint());
        QCOMPARE(chart->childCount(), 0);
    }

    void clickOnASliceFilters() {
        SignIn();
        FForm->CmdToggleInsights();
        // The legend row of the category (the uncategorized taxi is larger).
        const int food = SliceNamed(QString::fromStdString(FForm->Store().CategoryAt(0).Name));
        // Index 1 because the uncategorized slice, holding the taxi entry, is larger and comes
        // first.
        QCOMPARE(food, 1);
        const std::string key = View()->Data().Slices[size_t(food)].Key;
        // Clicking the legend row sets the filter to the slice's key, selects the same key in the
        // category navigation, and narrows the chart to that one slice.
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(View()->PartRect(food)));
        QCOMPARE(FForm->View().CategoryFilter, key);
        auto* nav = Part<TNavList>(*FForm, mainparts::kCategoryNav);
        QCOMPARE(nav->SelectedKey().toStdString(), key);
        QCOMPARE(View()->Data().Slices.size(), size_t(1));
        // Back to all, then the ring itself: the first slice starts at twelve
        // o'clock and runs clockwise, so just right of the top is in it.
        QTest::mouseClick(nav, Qt::LeftButton, {}, NavRowCentre(nav, "all"));
        QCOMPARE(FForm->View().CategoryFilter, std::string("all"));
        QCOMPARE(View()->Data().Slices.size(), size_t(2));
        // 0.02 of a turn lies just clockwise of twelve o'clock, inside slice 0, the uncategorized
        // slice whose key "none" becomes the filter.
        const QPoint ringTop = RingPoint(View(), 0.02);
        QCOMPARE(View()->PartAt(ringTop), 0);
        QTest::mouseClick(View(), Qt::LeftButton, {}, ringTop);
        QCOMPARE(FForm->View().CategoryFilter, std::string("none"));
        QCOMPARE(nav->SelectedKey(), QString("none"));
    }

    void clickOnABarMovesThePeriod() {
        SignIn();
        FForm->CmdToggleInsights();
        // The button with suffix "1" selects the year, which shows twelve monthly bars.
        QTest::mouseClick(Part<TModernButton>(*FForm, QByteArray(mainparts::kPeriodPrefix) + "1"),
                          Qt::LeftButton);
        QCOMPARE(FForm->View().Period, pkYear);
        QCOMPARE(View()->Data().Bars.size(), size_t(12));
        const int june = BarOf({2025, 6, 1});
        // A month bar switches to that month and stays on the insights view.
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(View()->PartRect(june)));
        QCOMPARE(FForm->View().Period, pkMonth);
        QCOMPARE(FForm->View().PeriodDate.Month, 6);
        QVERIFY(View()->isVisible());

        // All time: one bar per month with data, here March alone.
        QTest::mouseClick(Part<TModernButton>(*FForm, QByteArray(mainparts::kPeriodPrefix) + "2"),
                          Qt::LeftButton);
        QCOMPARE(View()->Data().Bars.size(), size_t(1));
        QTest::mouseClick(View(), Qt::LeftButton, {},
                          Centre(View()->PartRect(BarOf({2025, 3, 1}))));
        QCOMPARE(FForm->View().Period, pkMonth);
        QCOMPARE(FForm->View().PeriodDate.Month, 3);

        // A day's bar shows that day's entries in the list.
        QTest::mouseClick(View(), Qt::LeftButton, {},
                          Centre(View()->PartRect(BarOf({2025, 3, 3}))));
        QVERIFY(!FForm->View().ShowInsights);
        QVERIFY(List()->isVisible());
        QVERIFY(List()->SelectedEntry());
        QCOMPARE(List()->SelectedEntry()->Description, std::string("Bread"));
    }

    void keysMoveAndActivate() {
        SignIn();
        FForm->CmdToggleInsights();
        // Taking the focus puts it on the first part.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(View(), &focusIn);
        QCOMPARE(View()->FocusedPart(), 0);
        QTest::keyClick(View(), Qt::Key_Right);
        QCOMPARE(View()->FocusedPart(), 1);
        // Down from the last slice moves to part 2, the first bar.
        QTest::keyClick(View(), Qt::Key_Down);
        QCOMPARE(View()->FocusedPart(), 2); // the first bar, 1 March
        QTest::keyClick(View(), Qt::Key_Left);
        QTest::keyClick(View(), Qt::Key_Up);
        QCOMPARE(View()->FocusedPart(), 0);
        // Up on part 0 stays on part 0.
        QTest::keyClick(View(), Qt::Key_Up);
        QCOMPARE(View()->FocusedPart(), 0);
        QTest::keyClick(View(), Qt::Key_End);
        QCOMPARE(View()->FocusedPart(), View()->PartCount() - 1);
        QTest::keyClick(View(), Qt::Key_Home);
        QCOMPARE(View()->FocusedPart(), 0);
        // Enter on the first slice (Uncategorized, the larger) filters by it.
        QTest::keyClick(View(), Qt::Key_Return);
        QCOMPARE(FForm->View().CategoryFilter, std::string("none"));
    }

    void saveAsPng() {
        SignIn();
        FForm->CmdToggleInsights();
        const QString path = FDir->filePath("chart.png");
        TFileQuestion asked;
        // Answers the next file dialog with the temporary path and records the question, so the
        // filter and proposed name can be checked.
        const TFileDialogScope answer([&](TFileDialogMode, const TFileQuestion& question) {
            asked = question;
            return path;
        });
        QMenu* menu = View()->ContextMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions()[0]->text(), QString("Save as PNG…"));
        // Triggering the action runs the whole save: the dialog, writing the file and the toast.
        menu->actions()[0]->trigger();
        QCOMPARE(asked.Filter, QString("PNG (*.png)"));
        QCOMPARE(asked.ProposedName, QString("quorvel-2025-03-15-insights.png"));
        const QImage saved(path);
        QVERIFY(!saved.isNull());
        // The picture is rendered at twice the widget's size in each direction.
        QCOMPARE(saved.size(), View()->size() * 2);
        QCOMPARE(Part<TToastBar>(*FForm, mainparts::kToast)->Text(), QString("Chart saved"));
    }

    void pngRefusedOverTheDataFile() {
        SignIn();
        FForm->CmdToggleInsights();
        // Snapshot of the data file's bytes, compared afterwards to prove that nothing was
        // written.
        const QByteArray before = ReadAll(DataPath());
        const TFileDialogScope answer(
            [](TFileDialogMode, const TFileQuestion&) { return DataPath(); });
        QString shown;
        // Registered before the command, because the error box is modal. It gathers every label's
        // caption, each followed by "|", then closes the box with OK.
        WhenModal<TThemedDialog>([&](TThemedDialog* box) {
            for (const TTextLabel* label : box->findChildren<TTextLabel*>())
                shown += label->Caption() + "|";
            QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        });
        FForm->CmdSaveInsightsPicture();
        QCOMPARE(shown,
                 QString("Saving failed|Choose another file name than the app's own data file.|"));
        QCOMPARE(ReadAll(DataPath()), before);
    }

    // --- The figures and the view alone. ---

    void arabicKeepsTheMoneyWhole() {
        TUiLanguageScope arabic(lgArabic);
        // Only figures are computed here; the store's file is never read or written.
        TStore store("/nowhere/data.json");
        store.Currency = "\u20AC";
        // One expense of -150 on 3 March, inside the period set below.
        store.AddEntry(TDate{2025, 3, 3}, -150, 0, "", false);
        TViewState state;
        state.PeriodDate = {2025, 3, 1};
        TViewCache cache;
        const QString line = ComputeInsights(store, state, cache).Comparison;
        // The sum sits in an isolate of its own, left to right.
        const QString money = QChar(0x2066) + SumMoneyText(-150, "\u20AC") + QChar(0x2069);
        QVERIFY2(line.startsWith(money + u' '), qPrintable(line));
    }

    // Food holds 12000. A budget of 10000 leaves 2000 over, shown as €20.00 over. A budget of
    // 40000 leaves 28000, shown as €280.00 left. A budget of 0 adds no budget clause at all.
    void budgetsInTheNames_data() {
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<QString>("said");
        // The sample's food slice holds €120.00.
        QTest::newRow("English, over")
            << lgEnglish << qint64(10000)
            << "Food, €120.00, 75% of the total, of €100.00 · €20.00 over";
        QTest::newRow("English, left")
            << lgEnglish << qint64(40000)
            << "Food, €120.00, 75% of the total, of €400.00 · €280.00 left";
        QTest::newRow("Albanian") << lgAlbanian << qint64(40000)
                                  << "nga 400,00 € · mbeten 280,00 €";
        // Each sum one isolated left-to-right run inside the Arabic sentence.
        QTest::newRow("Arabic") << lgArabic << qint64(10000)
                                << QString::fromUtf8("من \u2066100.00 €\u2069 · تجاوز بمقدار "
                                                     "\u206620.00 €\u2069");
        QTest::newRow("none") << lgEnglish << qint64(0) << "Food, €120.00, 75% of the total";
    }
    void budgetsInTheNames() {
        QFETCH(TLanguage, language);
        QFETCH(qint64, budget);
        QFETCH(QString, said);
        TUiLanguageScope scope(language);
        TInsights insights = SampleInsights();
        // Only slice 0, Food, gets the budget, and child 0 is its accessible part.
        insights.Slices[0].Budget = budget;
        TInsightsView view;
        view.resize(900, 520);
        view.SetData(insights, "", "", "\u20AC");
        const QString name =
            QAccessible::queryAccessibleInterface(&view)->child(0)->text(QAccessible::Name);
        // English rows compare the whole name; the other languages check only the budget clause at
        // the end.
        QVERIFY2(language == lgEnglish ? name == said : name.endsWith(said), qPrintable(name));
    }

    void accessibleChildren() {
        TInsightsView view;
        view.resize(900, 520);
        view.SetData(SampleInsights(), "", "", "\u20AC");
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&view);
        QCOMPARE(chart->role(), QAccessible::Chart);
        QCOMPARE(chart->text(QAccessible::Name), QString("€160.00 this year"));
        // Five children: two slices followed by three bars, in part order.
        QCOMPARE(chart->childCount(), 5);
        QCOMPARE(chart->child(0)->text(QAccessible::Name),
                 QString("Food, €120.00, 75% of the total"));
        QCOMPARE(chart->child(0)->text(QAccessible::Description),
                 QString("up 20% on the period before"));
        QCOMPARE(chart->child(1)->text(QAccessible::Description), QString("new"));
        QCOMPARE(chart->child(4)->text(QAccessible::Name), QString("Month 3, €1,234.56"));
        // A press is a click.
        std::string pressed;
        view.OnSliceActivated = [&](QObject*, const std::string& key) { pressed = key; };
        // The accessible press action must reach the same handler as a click, with the slice's
        // key.
        chart->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(pressed, std::string("cat:1"));
        // Other categories select nothing.
        pressed.clear();
        // Other categories has no key, so activating it reports nothing.
        view.ActivatePart(1);
        QVERIFY(pressed.empty());
    }

    // A screen reader follows the arrows from part to part.
    void arrowsAreAnnounced() {
        // A parent window lets the view take real focus when shown active.
        QWidget host;
        host.resize(900, 520);
        auto* view = new TInsightsView(&host);
        view->resize(900, 520);
        view->SetData(SampleInsights(), "", "", "\u20AC");
        TAccessibleEvents events(view);
        QVERIFY(ShowActiveWithFocusOn(host, view));
        QCOMPARE(view->FocusedPart(), 0);
        // Drops the events raised while showing and focusing, so only the key presses are counted.
        events.Forget();
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(events.Rows(QAccessible::Focus), (QList<int>{1, 2}));
        // Each press reports the part left and then the part reached, which gives 0,1 and then
        // 1,2.
        QCOMPARE(events.Rows(QAccessible::Selection), (QList<int>{0, 1, 1, 2}));
    }

    void incomeBarsNameAllThree() {
        TInsightsView view;
        view.resize(900, 520);
        TInsights insights = SampleInsights();
        insights.ShowIncome = true;
        // With ShowIncome, Value is the income of 50000 and Expense is 65000, so the balance is
        // -15000, read as -€150.00.
        insights.Bars[0].Value = 50000;
        insights.Bars[0].Expense = 65000;
        view.SetData(insights, "", "", "\u20AC");
        QCOMPARE(view.PartName(2),
                 QString("Month 1, income €500.00, spent €650.00, balance -€150.00"));
    }

    // Checks both the real tooltip event and PartToolTip, which adds the previous sum in
    // parentheses on a second line.
    void tooltipsShowExactFigures() {
        TInsightsView view;
        view.resize(900, 520);
        ShowOffscreen(view);
        view.SetData(SampleInsights(), "", "", "\u20AC");
        const QPoint at = Centre(view.PartRect(4));
        QHelpEvent help(QEvent::ToolTip, at, view.mapToGlobal(at));
        QCoreApplication::sendEvent(&view, &help);
        QCOMPARE(QToolTip::text(), QString("Month 3, €1,234.56"));
        QCOMPARE(view.PartToolTip(0),
                 QString("Food, €120.00, 75% of the total\nup 20% on the period before (€100.00)"));
        MoveMouse(&view, Centre(view.PartRect(1)));
        QCOMPARE(view.HoverPart(), 1);
        // Hides the tooltip so that it does not stay up into later tests.
        QToolTip::hideText();
    }

    void rightToLeftHitTests() {
        TInsightsView ltr;
        ltr.resize(900, 520);
        ltr.SetData(SampleInsights(), "", "", "\u20AC");
        const QRect legendLtr = ltr.PartRect(0);
        const QRect firstBarLtr = ltr.PartRect(2);
        const QRect lastBarLtr = ltr.PartRect(4);
        QVERIFY(firstBarLtr.left() < lastBarLtr.left());

        TDirectionScope rtl(true);
        TInsightsView view;
        view.resize(900, 520);
        view.SetData(SampleInsights(), "", "", "\u20AC");
        // Everything mirrors: the time axis runs from the right.
        QCOMPARE(view.PartRect(0).left(), 900 - legendLtr.right() - 1);
        QVERIFY(view.PartRect(2).left() > view.PartRect(4).left());
        for (int part = 0; part < view.PartCount(); ++part)
            QCOMPARE(view.PartAt(Centre(view.PartRect(part))), part);
        // The left-to-right places hold nothing of the same part.
        QVERIFY(view.PartAt(QPoint(legendLtr.right() - 2, legendLtr.center().y())) != 0);
        QVERIFY(view.PartAt(Centre(firstBarLtr)) != 2);
        // Left moves forward on a mirrored axis.
        view.SetFocusedPart(2);
        // On the mirrored time axis, Left moves to the next bar, from part 2 to part 3.
        QTest::keyClick(&view, Qt::Key_Left);
        QCOMPARE(view.FocusedPart(), 3);
    }

    // The donut hit test by angle, mirrored in right to left.
    void ringHitTests() {
        // Food covers the first 75% of a turn, so 0.25 falls in Food and 0.8 in Other, in either
        // direction.
        for (bool rightToLeft : {false, true}) {
            TDirectionScope direction(rightToLeft);
            TInsightsView view;
            view.resize(900, 520);
            view.SetData(SampleInsights(), "", "", "\u20AC");
            // Food is 75% clockwise from the top: a quarter turn on is Food,
            // three quarters and a bit is Other.
            QCOMPARE(view.PartAt(RingPoint(&view, 0.25)), 0);
            QCOMPARE(view.PartAt(RingPoint(&view, 0.8)), 1);
        }
    }

private:
    // A point in the middle of the ring, Turn of a full turn clockwise from
    // twelve o'clock as drawn (counter-clockwise on a mirrored screen).
    static QPoint RingPoint(TInsightsView* view, double turn) {
        // Recomputes the layout the view uses from its size and its slice and bar counts, so the
        // point follows any layout change.
        const insightsview::TInsightsLayout layout = insightsview::LayOutInsights(
            view->width(), view->height(), int(view->Data().Slices.size()),
            int(view->Data().Bars.size()));
        const QPointF centre = layout.DonutCentre;
        // Midway between the outer radius and the hole radius, so the point lies inside the ring
        // band.
        const double radius = (layout.DonutRadius + layout.DonutHoleRadius()) / 2;
        const double angle = turn * 2 * std::numbers::pi;
        // sin gives x and minus cos gives y because screen y grows downwards: turn 0 is straight
        // up and 0.25 is to the right of the centre.
        double x = centre.x() + radius * std::sin(angle);
        if (UiRightToLeft())
            x = view->width() - 1 - x;
        return QPoint(int(x), int(centre.y() - radius * std::cos(angle)));
    }
};

// The moc output is included because the QObject test class is declared in this source file.
QTEST_MAIN(TestInsights)
#include "tst_insights.moc"
