// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own widgets (menus, tooltips, edit boxes with their selection, file
// dialogs) follow the palette roles: the application's palette is derived
// from them on every switch of the theme or the contrast, and a switch back
// restores the colours from before; their frames are drawn in the border
// role. Read from the palettes and from the rendered pixels of a real menu,
// real edit boxes and a real list.

#include "tests/LookScope.h"
#include "theme/Palette.h"
#include "theme/StockPalette.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolTip>
#include <QtTest>

namespace {

struct TLook {
    bool Dark = false;
    bool HighContrast = false;
};

// Holds a look for as long as it lives.
struct TLookScope {
    explicit TLookScope(const TLook& look) : Theme(look.Dark), Contrast(look.HighContrast) {}
    TThemeScope Theme;
    THighContrastScope Contrast;
};

// The colours Qt's widgets must show, as the palette roles give them.
struct TExpected {
    QColor Window, Text, Base, Highlight, HighlightedText, Disabled, ToolTipBase, ToolTipText,
        Placeholder, Link;
};

TExpected ExpectedNow() {
    return {Palette(prPage),      Palette(prText),      Palette(prInput),   Palette(prAccent),
            Palette(prOnAccent),  Palette(prTextFaint), Palette(prSurface), Palette(prText),
            Palette(prTextFaint), Palette(prAccent)};
}

QString Name(const QColor& c) {
    return ColorToHex(c);
}

QImage Render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// The pixel of Area that differs most from Background by contrast: the core
// of the text drawn there.
QColor Ink(const QImage& image, const QRect& area, const QColor& background) {
    QColor best = background;
    double bestRatio = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double ratio = WcagContrastRatio(c, background);
            if (ratio > bestRatio) {
                bestRatio = ratio;
                best = c;
            }
        }
    return best;
}

QString Ratio(const QColor& a, const QColor& b) {
    return QString("%1 on %2: %3:1").arg(Name(a), Name(b)).arg(WcagContrastRatio(a, b), 0, 'f', 2);
}

} // namespace

Q_DECLARE_METATYPE(TLook)

class TestStockPalette : public QObject {
    Q_OBJECT

    // Every case starts from the light standard look.
    TThemeScope FTheme{false};
    THighContrastScope FContrast{false};

private slots:
    void switchesReachQtsWidgets_data();
    void switchesReachQtsWidgets();
    void renderedMenu_data();
    void renderedMenu();
    void renderedSelection_data();
    void renderedSelection();
    void renderedFrames_data();
    void renderedFrames();
    void disabledTextFades();
};

namespace {

void AddLookRows() {
    QTest::addColumn<TLook>("look");
    QTest::newRow("dark") << TLook{true, false};
    QTest::newRow("light high contrast") << TLook{false, true};
    QTest::newRow("dark high contrast") << TLook{true, true};
}

} // namespace

void TestStockPalette::switchesReachQtsWidgets_data() {
    AddLookRows();
}

void TestStockPalette::switchesReachQtsWidgets() {
    // The widgets exist before the switch, as the window's menu and edit
    // boxes do: Qt hands them the new palette.
    QFETCH(TLook, look);
    QMenu menu;
    QLineEdit edit;
    const TExpected light = ExpectedNow();
    const auto check = [&](const TExpected& want) {
        const QPalette app = QApplication::palette();
        QCOMPARE(Name(app.color(QPalette::Window)), Name(want.Window));
        QCOMPARE(Name(app.color(QPalette::WindowText)), Name(want.Text));
        QCOMPARE(Name(app.color(QPalette::Base)), Name(want.Base));
        QCOMPARE(Name(app.color(QPalette::PlaceholderText)), Name(want.Placeholder));
        QCOMPARE(Name(app.color(QPalette::Link)), Name(want.Link));
        QCOMPARE(Name(QToolTip::palette().color(QPalette::ToolTipBase)), Name(want.ToolTipBase));
        QCOMPARE(Name(QToolTip::palette().color(QPalette::ToolTipText)), Name(want.ToolTipText));
        QCOMPARE(Name(menu.palette().color(QPalette::Base)), Name(want.Base));
        QCOMPARE(Name(menu.palette().color(QPalette::Text)), Name(want.Text));
        QCOMPARE(Name(menu.palette().color(QPalette::Highlight)), Name(want.Highlight));
        QCOMPARE(Name(menu.palette().color(QPalette::HighlightedText)), Name(want.HighlightedText));
        QCOMPARE(Name(menu.palette().color(QPalette::Disabled, QPalette::Text)),
                 Name(want.Disabled));
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(Name(edit.palette().color(group, QPalette::Highlight)), Name(want.Highlight));
            QCOMPARE(Name(edit.palette().color(group, QPalette::HighlightedText)),
                     Name(want.HighlightedText));
        }
    };
    check(light);
    TExpected switched;
    {
        const TLookScope scope(look);
        switched = ExpectedNow();
        QVERIFY(switched.Window != light.Window);
        check(switched);
        // The palette handed on is the one StockPalette derives.
        QVERIFY(QApplication::palette() == StockPalette());
    }
    // Switching back restores the light colours everywhere.
    check(light);
}

void TestStockPalette::renderedMenu_data() {
    AddLookRows();
}

void TestStockPalette::renderedMenu() {
    // The category menu as the sidebar opens it, its first item under the
    // pointer. Its panel is dark in the dark looks; in high contrast every
    // item's text, the highlighted one's and the disabled one's included,
    // reads at 4.5:1 on what it stands on.
    QFETCH(TLook, look);
    const TLookScope scope(look);
    QMenu menu;
    QAction* edit = menu.addAction(QStringLiteral("Edit category..."));
    QAction* remove = menu.addAction(QStringLiteral("Delete category..."));
    QAction* disabled = menu.addAction(QStringLiteral("Not now"));
    disabled->setEnabled(false);
    menu.popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.setActiveAction(edit);
    const QImage image = Render(menu);
    menu.close();

    const QRect selected = menu.actionGeometry(edit).adjusted(2, 2, -2, -2);
    const QColor highlight = image.pixelColor(selected.topLeft());
    QCOMPARE(Name(highlight), Name(Palette(prAccent)));
    const QRect plain = menu.actionGeometry(remove).adjusted(2, 2, -2, -2);
    const QColor panel = image.pixelColor(plain.topLeft());
    QVERIFY2(look.Dark == (WcagContrastRatio(panel, Qt::black) < 3.0), qPrintable(Name(panel)));
    // The menu's edge, against the page it opens over.
    QCOMPARE(Name(image.pixelColor(0, image.height() / 2)), Name(Palette(prBorder)));
    if (!look.HighContrast)
        return;
    const QColor selectedInk = Ink(image, selected, highlight);
    const QColor plainInk = Ink(image, plain, panel);
    const QRect faint = menu.actionGeometry(disabled).adjusted(2, 2, -2, -2);
    const QColor disabledInk = Ink(image, faint, panel);
    for (const auto& [ink, back] : {std::pair{selectedInk, highlight}, std::pair{plainInk, panel},
                                    std::pair{disabledInk, panel}})
        QVERIFY2(WcagContrastRatio(ink, back) >= 4.5, qPrintable(Ratio(ink, back)));
}

void TestStockPalette::renderedSelection_data() {
    AddLookRows();
}

void TestStockPalette::renderedSelection() {
    // Selected text in an edit box: the accent behind the on-accent colour,
    // not the toolkit's own blue.
    QFETCH(TLook, look);
    const TLookScope scope(look);
    QLineEdit edit(QStringLiteral("WWWWWWWW"));
    edit.resize(200, 30);
    edit.selectAll();
    const QImage image = Render(edit);
    // The selected text's run; its commonest colour is the selection's fill,
    // its most contrasting one the text's core.
    const QFontMetrics metrics(edit.font());
    const QRect run(6, edit.height() / 2 - metrics.ascent() / 2,
                    metrics.horizontalAdvance(edit.text()) - 4, metrics.ascent());
    QHash<QRgb, int> counts;
    for (int y = run.top(); y <= run.bottom(); ++y)
        for (int x = run.left(); x <= run.right(); ++x)
            ++counts[image.pixel(x, y)];
    QColor selection;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            selection = QColor(it.key());
        }
    QCOMPARE(Name(selection), Name(Palette(prAccent)));
    const QColor ink = Ink(image, run, selection);
    QVERIFY2(WcagContrastRatio(ink, Palette(prOnAccent)) < 1.5, qPrintable(Name(ink)));
    if (look.HighContrast)
        QVERIFY2(WcagContrastRatio(ink, selection) >= 4.5, qPrintable(Ratio(ink, selection)));
}

void TestStockPalette::renderedFrames_data() {
    AddLookRows();
}

void TestStockPalette::renderedFrames() {
    // The file dialog's name field and its list of files: their frames stand
    // out from the page (by 3:1 in high contrast), the field's in the accent
    // while it has the focus.
    QFETCH(TLook, look);
    const TLookScope scope(look);
    QWidget page;
    page.resize(300, 200);
    auto* field = new QLineEdit(QStringLiteral("quorvel-data.json"), &page);
    field->setGeometry(10, 10, 200, 30);
    auto* other = new QLineEdit(&page);
    other->setGeometry(10, 50, 200, 30);
    auto* list = new QListWidget(&page);
    list->addItem(QStringLiteral("data.json"));
    list->setGeometry(10, 90, 200, 100);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    const QImage image = Render(page);
    const QColor back = image.pixelColor(5, 5);
    QCOMPARE(Name(back), Name(Palette(prPage)));
    for (const QPoint& edge : {QPoint(100, 10), QPoint(100, 90)}) {
        const QColor frame = image.pixelColor(edge);
        QCOMPARE(Name(frame), Name(Palette(prBorder)));
        if (look.HighContrast)
            QVERIFY2(WcagContrastRatio(frame, back) >= 3.0, qPrintable(Ratio(frame, back)));
    }
    QCOMPARE(Name(image.pixelColor(100, 50)), Name(Palette(prAccent)));
}

void TestStockPalette::disabledTextFades() {
    // Only the texts fade when disabled; the selection keeps its colours.
    const QPalette palette = StockPalette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        QCOMPARE(Name(palette.color(QPalette::Disabled, role)), Name(Palette(prTextFaint)));
        QCOMPARE(Name(palette.color(QPalette::Active, role)), Name(Palette(prText)));
        QCOMPARE(Name(palette.color(QPalette::Inactive, role)), Name(Palette(prText)));
    }
    QCOMPARE(Name(palette.color(QPalette::Disabled, QPalette::Highlight)), Name(Palette(prAccent)));
}

QTEST_MAIN(TestStockPalette)
#include "tst_stockpalette.moc"
