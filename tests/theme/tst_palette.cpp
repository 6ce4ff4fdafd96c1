// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/LookScope.h"
#include "theme/Palette.h"

#include <QtTest>

#include <set>

namespace {

QString Hex(const QColor& c) {
    return ColorToHex(c);
}

} // namespace

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void darkTableRestoredAfterLight();
    void startsDark();
    void outOfRangeRoleIsPage();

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

void TestPalette::tables_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("light") << false
                           << QStringList{"#F6F7FB", "#EEF0F6", "#FFFFFF", "#ECEEF5", "#DEE2EB",
                                          "#FFFFFF", "#111827", "#60687A", "#989FAE", "#5B50F0",
                                          "#6E64FF", "#E0E0F9", "#FFFFFF", "#DC2626", "#F3E2E6",
                                          "#059669", "#D97706"};
    QTest::newRow("dark") << true
                          << QStringList{"#111318", "#0C0E12", "#1A1D24", "#232730", "#2E333F",
                                         "#15181E", "#EDEFF4", "#989FAF", "#626979", "#6C63FF",
                                         "#837CFF", "#25254B", "#FFFFFF", "#F86060", "#3B2125",
                                         "#34D399", "#FBBF24"};
}

void TestPalette::tables() {
    QFETCH(bool, dark);
    QFETCH(QStringList, expected);
    const TThemeScope theme(dark);
    QCOMPARE(IsDarkTheme(), dark);
    QStringList actual;
    for (int role = 0; role < kPaletteRoleCount; ++role)
        actual << Hex(Palette(TPaletteRole(role)));
    QCOMPARE(actual, expected);
}

void TestPalette::darkTableRestoredAfterLight() {
    const TThemeScope theme(true);
    QStringList before;
    for (int role = 0; role < kPaletteRoleCount; ++role)
        before << Hex(Palette(TPaletteRole(role)));
    SetTheme(false);
    SetTheme(true);
    QStringList after;
    for (int role = 0; role < kPaletteRoleCount; ++role)
        after << Hex(Palette(TPaletteRole(role)));
    QCOMPARE(after, before);
    QCOMPARE(Hex(Palette(prAccentSoft)), QString("#25254B"));
    QCOMPARE(Hex(Palette(prDangerSoft)), QString("#3B2125"));
}

void TestPalette::startsDark() {
    // No test leaves the theme or the direction changed, so this still sees
    // the program's start: dark, left to right.
    QVERIFY(IsDarkTheme());
    QVERIFY(!UiRightToLeft());
}

void TestPalette::outOfRangeRoleIsPage() {
    QCOMPARE(Palette(TPaletteRole(-1)), Palette(prPage));
    QCOMPARE(Palette(TPaletteRole(kPaletteRoleCount)), Palette(prPage));
    QCOMPARE(Palette(TPaletteRole(1000000)), Palette(prPage));
}

void TestPalette::blend_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<float>("t");
    QTest::addColumn<QString>("expected");
    QTest::newRow("black to white at half rounds to even") << "#000000"
                                                           << "#FFFFFF" << 0.5f << "#808080";
    QTest::newRow("t 0 keeps a") << "#5B50F0"
                                 << "#F6F7FB" << 0.0f << "#5B50F0";
    QTest::newRow("t 1 gives b") << "#5B50F0"
                                 << "#F6F7FB" << 1.0f << "#F6F7FB";
    QTest::newRow("downwards") << "#FFFFFF"
                               << "#000000" << 0.5f << "#808080";
    QTest::newRow("light accent tint") << "#5B50F0"
                                       << "#F6F7FB" << 0.86f << "#E0E0F9";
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
    QTest::newRow("empty") << ""
                           << "#8B5CF6";
}

void TestPalette::nameColor() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(Hex(NameColor(name)), expected);
    const QByteArray utf8 = name.toUtf8();
    QCOMPARE(Hex(NameColor(std::string_view(utf8.constData(), size_t(utf8.size())))), expected);
}

void TestPalette::nameColorAlwaysFromTable() {
    const std::set<QString> table = {"#6366F1", "#EC4899", "#0EA5E9", "#10B981",
                                     "#F59E0B", "#8B5CF6", "#EF4444", "#14B8A6"};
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
    for (int px : {-7, 0, 1, 9, 38, 110})
        QTest::addRow("96 dpi keeps %d", px) << 96.0 << px << px;
    QTest::newRow("120 dpi 38 rounds 47.5 up") << 120.0 << 38 << 48;
    QTest::newRow("120 dpi 9") << 120.0 << 9 << 11;
    QTest::newRow("120 dpi 1") << 120.0 << 1 << 1;
    QTest::newRow("120 dpi 2 rounds 2.5 up") << 120.0 << 2 << 3;
    QTest::newRow("120 dpi -2 rounds away from zero") << 120.0 << -2 << -3;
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
    QCOMPARE(Scale(38), 38);
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
