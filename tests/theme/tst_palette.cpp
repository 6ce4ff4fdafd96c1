// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/LookScope.h"
#include "theme/Palette.h"

#include <QtTest>

#include <cmath>
#include <initializer_list>
#include <set>
#include <vector>

namespace {

// Every test compares colours through this string form, so a failing QCOMPARE prints readable hex
// text; hexRoundTrip shows the digits come back upper case.
QString Hex(const QColor& c) {
    return ColorToHex(c);
}

// Reads every role of whichever table the theme and high-contrast switches currently select, in
// role order, so one list comparison checks the whole table and a failure shows which entries
// moved.
QStringList ActiveTable() {
    QStringList table;
    for (int role = 0; role < kPaletteRoleCount; ++role)
        table << Hex(Palette(TPaletteRole(role)));
    return table;
}

// Read by role value to name the data rows of highContrastRatios, so the order must follow the
// roles; sizing the array by kPaletteRoleCount makes listing more names than roles a compile
// error.
const char* const kRoleNames[kPaletteRoleCount] = {
    "page",      "sidebar",    "surface",     "surface-alt", "border",       "input",
    "text",      "muted text", "faint text",  "accent",      "accent hover", "accent-soft",
    "on-accent", "danger",     "danger-soft", "success",     "warning",
};

// What the high-contrast palettes promise, as pairs of roles drawn on one
// another in the controls: text at 4.5:1, a control's boundary or an icon at
// 3:1 (WCAG 2).
constexpr double kText = 4.5, kBoundary = 3.0;
// One promise: Front drawn on Back must reach at least Minimum as a WCAG contrast ratio.
struct TRolePair {
    TPaletteRole Front;
    TPaletteRole Back;
    double Minimum;
};

// Built anew on each call; a front role may appear more than once with different minima, as
// prDanger and prAccent do, because a role that carries text elsewhere only has to be visible as a
// boundary on some fills.
std::vector<TRolePair> HighContrastPairs() {
    std::vector<TRolePair> pairs;
    // Captures pairs by reference and appends one entry per back role, so each call below reads as
    // one front role on a set of fills at one minimum.
    const auto on = [&](TPaletteRole front, std::initializer_list<TPaletteRole> backs,
                        double minimum) {
        for (const TPaletteRole back : backs)
            pairs.push_back({front, back, minimum});
    };
    // The three text roles on every fill text sits on.
    for (const TPaletteRole text : {prText, prTextMuted, prTextFaint})
        on(text, {prPage, prSidebar, prSurface, prSurfaceAlt, prInput, prAccentSoft}, kText);
    // Checked chips, links, the selected row's and cell's icons.
    on(prAccent, {prPage, prSidebar, prSurface, prInput, prAccentSoft}, kText);
    on(prAccentHover, {prPage, prSidebar, prSurface}, kText);
    // Primary and danger buttons, their hover.
    on(prOnAccent, {prAccent, prAccentHover, prDanger}, kText);
    // Error lines, the danger ghost button with its hover tint; the trash
    // icon on a hovered or selected row.
    on(prDanger, {prPage, prSidebar, prSurface, prInput, prDangerSoft}, kText);
    // On the two tinted fills danger is only held to the 3:1 boundary ratio, while its other five
    // backs keep 4.5:1.
    on(prDanger, {prSurfaceAlt, prAccentSoft}, kBoundary);
    // Incomes in the list, on a hovered or selected row too.
    on(prSuccess, {prPage, prSidebar, prSurface, prSurfaceAlt, prAccentSoft}, kText);
    // The password strength bar, and the sidebar's budget bars (on the
    // sidebar also beside a hovered or selected row, whose highlight ends
    // above them; their accent and danger fills and their track are here
    // already).
    on(prWarning, {prPage, prSidebar, prSurface}, kBoundary);
    // Outlines, input frames and off tracks; chip and tab fills; selected
    // fills; the focus ring and the on track beside chips.
    on(prBorder, {prPage, prSidebar, prSurface, prInput}, kBoundary);
    // These three fill roles are checked as shapes against the plain backgrounds around them, so a
    // selected or chip fill stays visible at 3:1.
    on(prSurfaceAlt, {prPage, prSidebar, prSurface}, kBoundary);
    on(prAccentSoft, {prPage, prSidebar, prSurface}, kBoundary);
    on(prAccent, {prSurfaceAlt}, kBoundary);
    // Counting the calls above gives 55 pairs: 18 text pairs, then 5, 3, 3, 5, 2, 5, 3, 4, 3, 3
    // and 1.
    return pairs;
}

} // namespace

// Each slot checks one part of the palette module: the role tables under both switches, contrast
// maths, blending, hex parsing, the name-derived colours and DPI scaling.
class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void darkTableRestoredAfterLight();
    void startsDark();
    void outOfRangeRoleIsPage();
    void highContrastAndThemeAreIndependent();
    void highContrastRatios_data();
    void highContrastRatios();
    void contrastRatio_data();
    void contrastRatio();

    void blend_data();
    void blend();

    void hexToColor_data();
    void hexToColor();
    void hexRoundTrip();
    void colorToPixelLayout();

    void nameColor_data();
    void nameColor();
    void nameColorAlwaysFromTable();
    void categoryColor_data();
    void categoryColor();

    void scaleAtDpi_data();
    void scaleAtDpi();
    void scaleIsIdentityOnStandardScreen();
};

// One row per combination of the two switches; each expected list holds 17 colours in role order,
// matching the entries of kRoleNames.
void TestPalette::tables_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("light") << false << false
                           << QStringList{"#F6F7FB", "#EEF0F6", "#FFFFFF", "#ECEEF5", "#DEE2EB",
                                          "#FFFFFF", "#111827", "#60687A", "#989FAE", "#5B50F0",
                                          "#6E64FF", "#E0E0F9", "#FFFFFF", "#DC2626", "#F3E2E6",
                                          "#059669", "#D97706"};
    QTest::newRow("dark") << true << false
                          << QStringList{"#111318", "#0C0E12", "#1A1D24", "#232730", "#2E333F",
                                         "#15181E", "#EDEFF4", "#989FAF", "#626979", "#6C63FF",
                                         "#837CFF", "#25254B", "#FFFFFF", "#F86060", "#3B2125",
                                         "#34D399", "#FBBF24"};
    // The high-contrast tints are chosen, not blended.
    QTest::newRow("light high contrast")
        << false << true
        << QStringList{"#FFFFFF", "#FFFFFF", "#FFFFFF", "#909097", "#6B6F7A", "#FFFFFF",
                       "#000000", "#1A1C22", "#22242B", "#180E80", "#2B1CA8", "#8D86DA",
                       "#FFFFFF", "#7A0000", "#FFE0E0", "#002D0C", "#8A5300"};
    QTest::newRow("dark high contrast")
        << true << true
        << QStringList{"#000000", "#0A0A0C", "#0E0E11", "#62626C", "#80848F", "#000000",
                       "#FFFFFF", "#EFEFF3", "#E6E6EC", "#E2DFFF", "#EEEDFF", "#615B9E",
                       "#000000", "#FFB0B0", "#3A0A0A", "#B8F5C8", "#F5B83D"};
}

void TestPalette::tables() {
    QFETCH(bool, dark);
    QFETCH(bool, highContrast);
    QFETCH(QStringList, expected);
    // The scopes select this row's table; the two switch checks confirm they took effect before
    // the whole table is compared, and startsDark relies on them leaving the switches as they
    // found them.
    const TThemeScope theme(dark);
    const THighContrastScope contrast(highContrast);
    QCOMPARE(IsDarkTheme(), dark);
    QCOMPARE(IsHighContrast(), highContrast);
    QCOMPARE(ActiveTable(), expected);
}

// Switching to light and back must rebuild the dark table exactly, including the two soft tints,
// which are also pinned to their dark values by name.
void TestPalette::darkTableRestoredAfterLight() {
    const TThemeScope theme(true);
    QStringList before;
    for (int role = 0; role < kPaletteRoleCount; ++role)
        before << Hex(Palette(TPaletteRole(role)));
    // Plain SetTheme calls inside one scope, so the rebuild goes through the light table and back
    // before the scope ends.
    SetTheme(false);
    SetTheme(true);
    QStringList after;
    for (int role = 0; role < kPaletteRoleCount; ++role)
        after << Hex(Palette(TPaletteRole(role)));
    QCOMPARE(after, before);
    QCOMPARE(Hex(Palette(prAccentSoft)), QString("#25254B"));
    QCOMPARE(Hex(Palette(prDangerSoft)), QString("#3B2125"));
}

// QtTest runs slots in declaration order, so this runs after tables and
// darkTableRestoredAfterLight and fails if either left the theme light.
void TestPalette::startsDark() {
    // No test leaves the theme or the direction changed, so this still sees
    // the program's start: dark, left to right.
    QVERIFY(IsDarkTheme());
    QVERIFY(!UiRightToLeft());
}

// A negative role, the count itself and a far-out value all give the current page colour.
void TestPalette::outOfRangeRoleIsPage() {
    QCOMPARE(Palette(TPaletteRole(-1)), Palette(prPage));
    QCOMPARE(Palette(TPaletteRole(kPaletteRoleCount)), Palette(prPage));
    QCOMPARE(Palette(TPaletteRole(1000000)), Palette(prPage));
}

void TestPalette::highContrastAndThemeAreIndependent() {
    // Either switch keeps the other's state, and turning high contrast off
    // gives back exactly the standard table, its blended tints included.
    const TThemeScope theme(false);
    // Captured while the light scope is active; the SetTheme(true) that follows stays inside that
    // scope, so the theme is restored when the test returns.
    const QStringList light = ActiveTable();
    SetTheme(true);
    const QStringList dark = ActiveTable();
    {
        // Held in an inner block so high contrast ends at its closing brace, which the check after
        // the block depends on.
        const THighContrastScope contrast(true);
        QVERIFY(IsDarkTheme());
        const QStringList darkHigh = ActiveTable();
        QVERIFY(darkHigh != dark);
        SetTheme(false);
        QVERIFY(IsHighContrast());
        // Light high contrast must differ from both standard light and dark high contrast, so
        // switching the theme under high contrast really swaps to another table.
        QVERIFY(ActiveTable() != light && ActiveTable() != darkHigh);
        SetTheme(true);
        QCOMPARE(ActiveTable(), darkHigh);
    }
    // With the contrast scope gone the standard dark table must come back unchanged, and after
    // that the light one.
    QVERIFY(!IsHighContrast());
    QCOMPARE(ActiveTable(), dark);
    SetTheme(false);
    QCOMPARE(ActiveTable(), light);
}

void TestPalette::highContrastRatios_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<TPaletteRole>("front");
    QTest::addColumn<TPaletteRole>("back");
    QTest::addColumn<double>("minimum");
    // Every pair is checked in both themes, giving 110 rows, each named after its two roles.
    for (const bool dark : {false, true})
        for (const TRolePair& pair : HighContrastPairs())
            QTest::addRow("%s: %s on %s", dark ? "dark" : "light", kRoleNames[pair.Front],
                          kRoleNames[pair.Back])
                << dark << pair.Front << pair.Back << pair.Minimum;
}

void TestPalette::highContrastRatios() {
    QFETCH(bool, dark);
    QFETCH(TPaletteRole, front);
    QFETCH(TPaletteRole, back);
    QFETCH(double, minimum);
    const TThemeScope theme(dark);
    const THighContrastScope contrast(true);
    // The failure message shows both hex values and the ratio to two decimals, so a palette change
    // can be judged from the log alone.
    const double ratio = WcagContrastRatio(Palette(front), Palette(back));
    QVERIFY2(ratio >= minimum, qPrintable(QString("%1 on %2: %3:1")
                                              .arg(Hex(Palette(front)), Hex(Palette(back)))
                                              .arg(ratio, 0, 'f', 2)));
}

void TestPalette::contrastRatio_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("expected");
    // The WCAG ratio is (lighter luminance + 0.05) / (darker + 0.05): white 1 over black 0 gives
    // 1.05 / 0.05 = 21, and the next row shows the order of arguments does not matter.
    QTest::newRow("black on white") << "#000000"
                                    << "#FFFFFF" << 21.0;
    QTest::newRow("white on black, either order") << "#FFFFFF"
                                                  << "#000000" << 21.0;
    QTest::newRow("equal colours") << "#5B50F0"
                                   << "#5B50F0" << 1.0;
    // #767676 is the lightest grey at 4.5:1 on white; #777777 just misses.
    QTest::newRow("#767676 on white") << "#767676"
                                      << "#FFFFFF" << 4.54;
    QTest::newRow("#777777 on white") << "#777777"
                                      << "#FFFFFF" << 4.48;
    // Below the linear segment's end (0.04045) the channel is divided by 12.92.
    QTest::newRow("dark red on black") << "#0A0000"
                                       << "#000000" << 1.013;
}

void TestPalette::contrastRatio() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, expected);
    QColor ca, cb;
    QVERIFY(HexToColor(a, ca));
    QVERIFY(HexToColor(b, cb));
    const double ratio = WcagContrastRatio(ca, cb);
    // An absolute tolerance of 0.005, so expected values only need to be given to two or three
    // decimals.
    QVERIFY2(std::abs(ratio - expected) < 0.005, qPrintable(QString::number(ratio, 'f', 4)));
}

void TestPalette::blend_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<float>("t");
    QTest::addColumn<QString>("expected");
    // Both halfway rows land on 127.5 in each channel and expect 0x80 = 128, whichever end the
    // blend starts from.
    QTest::newRow("black to white at half rounds to even") << "#000000"
                                                           << "#FFFFFF" << 0.5f << "#808080";
    QTest::newRow("t 0 keeps a") << "#5B50F0"
                                 << "#F6F7FB" << 0.0f << "#5B50F0";
    QTest::newRow("t 1 gives b") << "#5B50F0"
                                 << "#F6F7FB" << 1.0f << "#F6F7FB";
    QTest::newRow("downwards") << "#FFFFFF"
                               << "#000000" << 0.5f << "#808080";
    // Each channel moves 0.86 of the way from a to b: red 91 + 155 × 0.86 = 224.3 gives 0xE0, and
    // blue 240 + 11 × 0.86 = 249.5 gives 0xF9, the light table's accent-soft entry.
    QTest::newRow("light accent tint") << "#5B50F0"
                                       << "#F6F7FB" << 0.86f << "#E0E0F9";
    // Red 108 + (17 − 108) × 0.2 = 89.8 rounds to 90 = 0x5A.
    QTest::newRow("pressed primary") << "#6C63FF"
                                     << "#111318" << 0.2f << "#5A53D1";
}

void TestPalette::blend() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(float, t);
    QFETCH(QString, expected);
    QColor ca, cb;
    QVERIFY(HexToColor(a, ca));
    QVERIFY(HexToColor(b, cb));
    QCOMPARE(Hex(Blend(ca, cb, t)), expected);
}

// Only a number sign followed by exactly six hex digits parses, in any case; every other shape
// below is rejected.
void TestPalette::hexToColor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lower case") << "#5b50f0" << true << "#5B50F0";
    QTest::newRow("upper case") << "#0EA5E9" << true << "#0EA5E9";
    QTest::newRow("mixed case") << "#aBcDeF" << true << "#ABCDEF";
    QTest::newRow("no number sign") << "5B50F0" << false << "";
    QTest::newRow("too short") << "#5B50F" << false << "";
    QTest::newRow("three digits") << "#FFF" << false << "";
    QTest::newRow("eight digits") << "#FF5B50F0" << false << "";
    QTest::newRow("not hex") << "#GGGGGG" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("leading space") << " #5B50F" << false << "";
    QTest::newRow("inner space") << "#5B 50F" << false << "";
    QTest::newRow("sign") << "#+5B50F" << false << "";
    QTest::newRow("hex prefix") << "#0x50F0" << false << "";
    QTest::newRow("seven characters, more bytes")
        << QString::fromUtf8("#5B50\u00E9") << false << "";
}

void TestPalette::hexToColor() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    // Starts as a valid red so the rejected rows prove that a failed parse leaves the colour
    // invalid rather than untouched.
    QColor c(Qt::red);
    QCOMPARE(HexToColor(text, c), ok);
    if (ok)
        QCOMPARE(Hex(c), expected);
    else
        QVERIFY(!c.isValid());
}

void TestPalette::hexRoundTrip() {
    QColor c;
    QVERIFY(HexToColor("#0ea5e9", c));
    QCOMPARE(ColorToHex(c), QString("#0EA5E9"));
}

void TestPalette::colorToPixelLayout() {
    QColor c;
    QVERIFY(HexToColor("#123456", c));
    // The alpha argument takes the top byte of the 0xAARRGGBB pixel, and the colour's red, green
    // and blue follow it.
    QCOMPARE(ColorToPixel(c, 255), QRgb(0xFF123456));
    QCOMPARE(ColorToPixel(c, 0x80), QRgb(0x80123456));
}

void TestPalette::nameColor_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("food") << "food"
                          << "#EC4899";
    QTest::newRow("Food") << "Food"
                          << "#EC4899";
    QTest::newRow("FOOD") << "FOOD"
                          << "#EC4899";
    QTest::newRow("Salary") << "Salary"
                            << "#10B981";
    // An empty name still gets a colour from the table.
    QTest::newRow("empty") << ""
                           << "#8B5CF6";
}

void TestPalette::nameColor() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(Hex(NameColor(name)), expected);
    // The same name as UTF-8 bytes goes through the string_view overload, which must give the same
    // colour as the QString one.
    const QByteArray utf8 = name.toUtf8();
    QCOMPARE(Hex(NameColor(std::string_view(utf8.constData(), size_t(utf8.size())))), expected);
}

void TestPalette::nameColorAlwaysFromTable() {
    const std::set<QString> table = {"#6366F1", "#EC4899", "#0EA5E9", "#10B981",
                                     "#F59E0B", "#8B5CF6", "#EF4444", "#14B8A6"};
    // Blank, non-ASCII, one-letter and 1000-character names must all land on one of the eight
    // table colours.
    const QStringList names = {
        "Rent", QString::fromUtf8("Ushqim"), QString::fromUtf8("\u0637\u0639\u0627\u0645"), "x",
        "  ",   QString(1000, 'z')};
    for (const QString& name : names)
        QVERIFY2(table.count(Hex(NameColor(name))) == 1, qPrintable(name));
    // Only ASCII letters fold: a non-ASCII upper/lower pair may differ.
    QCOMPARE(NameColor(QString("abc")), NameColor(QString("ABC")));
}

void TestPalette::categoryColor_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("expected");
    QTest::newRow("stored colour wins") << "food"
                                        << "#123456"
                                        << "#123456";
    QTest::newRow("empty stored colour") << "food"
                                         << ""
                                         << "#EC4899";
    // "#12345" fails to parse, as in hexToColor's too-short row, so the name's colour is used, the
    // same one nameColor expects for "Salary".
    QTest::newRow("damaged stored colour") << "Salary"
                                           << "#12345"
                                           << "#10B981";
}

void TestPalette::categoryColor() {
    QFETCH(QString, name);
    QFETCH(QString, hex);
    QFETCH(QString, expected);
    QCOMPARE(Hex(CategoryColor(name, hex)), expected);
}

void TestPalette::scaleAtDpi_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("expected");
    // At 96 dpi the factor is 1, so every value is kept, negatives and zero included.
    for (int px : {-7, 0, 1, 9, 38, 110})
        QTest::addRow("96 dpi keeps %d", px) << 96.0 << px << px;
    // 120/96 = 1.25, and 38 × 1.25 = 47.5; these rows show halves round away from zero, so 2.5
    // becomes 3 and −2.5 becomes −3.
    QTest::newRow("120 dpi 38 rounds 47.5 up") << 120.0 << 38 << 48;
    QTest::newRow("120 dpi 9") << 120.0 << 9 << 11;
    QTest::newRow("120 dpi 1") << 120.0 << 1 << 1;
    QTest::newRow("120 dpi 2 rounds 2.5 up") << 120.0 << 2 << 3;
    QTest::newRow("120 dpi -2 rounds away from zero") << 120.0 << -2 << -3;
    // 144/96 = 1.5: 9 × 1.5 = 13.5 gives 14, and −1 × 1.5 = −1.5 gives −2.
    QTest::newRow("144 dpi 9") << 144.0 << 9 << 14;
    QTest::newRow("144 dpi 10") << 144.0 << 10 << 15;
    QTest::newRow("144 dpi 1") << 144.0 << 1 << 2;
    QTest::newRow("144 dpi -1") << 144.0 << -1 << -2;
}

void TestPalette::scaleAtDpi() {
    QFETCH(double, dpi);
    QFETCH(int, px);
    QFETCH(int, expected);
    QCOMPARE(ScaleAtDpi(px, dpi), expected);
}

void TestPalette::scaleIsIdentityOnStandardScreen() {
    // The offscreen platform reports the standard logical DPI.
    QCOMPARE(ScreenLogicalDpi(), 96.0);
    // Scale uses the screen's logical DPI, so at 96 it returns its argument.
    QCOMPARE(Scale(38), 38);
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
