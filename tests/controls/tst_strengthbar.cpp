// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlTestSupport.h"
#include "controls/StrengthBar.h"
#include "lang/Language.h"
#include "tests/LookScope.h"
#include "theme/Palette.h"
#include "theme/PasswordStrength.h"

#include <QAccessible>
#include <QtTest>

namespace {

// At 300 pixels: bars 210 wide, segments (210 - 12) / 4 = 49 wide, 4 apart.
constexpr int kWidth = 300;

int SegmentCentre(int i) {
    return i * (Scale(4) + (kWidth - Scale(90) - 3 * Scale(4)) / 4) + 20;
}

bool LabelZoneIsBlank(const QImage& img, const QColor& background) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = kWidth - Scale(90); x < kWidth; ++x)
            if (img.pixelColor(x, y) != background)
                return false;
    return true;
}

// The level names, which whoever applies a language fills in.
std::array<std::string, 5> LevelNames() {
    return StrengthLabels;
}
void SetLevelNames(std::array<std::string, 5> names) {
    StrengthLabels = std::move(names);
}
using TLevelNamesScope = TSettingScope<&LevelNames, &SetLevelNames>;

std::array<std::string, 5> NamesIn(TLanguage language) {
    std::array<std::string, 5> names;
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = Tr(TStr(sStrength0 + int(i)), language);
    return names;
}

} // namespace

class TestStrengthBar : public QObject {
    Q_OBJECT

private slots:
    void init() { controltest::ResetLook(); }

    void defaults() {
        TStrengthBar bar;
        QCOMPARE(bar.Level(), -1);
        QCOMPARE(bar.height(), Scale(20));
        QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
    }

    void segmentsAndLabel_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lit");
        QTest::addColumn<int>("role");
        QTest::newRow("nothing to show") << -1 << 0 << int(prBorder);
        QTest::newRow("very weak lights one red") << 0 << 1 << int(prDanger);
        QTest::newRow("weak lights one red") << 1 << 1 << int(prDanger);
        QTest::newRow("fair lights two amber") << 2 << 2 << int(prWarning);
        QTest::newRow("strong lights three green") << 3 << 3 << int(prSuccess);
        QTest::newRow("very strong lights four green") << 4 << 4 << int(prSuccess);
        QTest::newRow("beyond the scale stays grey") << 7 << 4 << int(prBorder);
    }
    void segmentsAndLabel() {
        QFETCH(int, level);
        QFETCH(int, lit);
        QFETCH(int, role);
        for (const bool rightToLeft : {false, true}) {
            const TDirectionScope direction(rightToLeft);
            TStrengthBar bar;
            bar.resize(kWidth, bar.height());
            bar.SetLevel(level);
            const QImage img = bar.grab().toImage();
            const int mid = bar.height() / 2;
            for (int i = 0; i < 4; ++i) {
                const int x = rightToLeft ? kWidth - 1 - SegmentCentre(i) : SegmentCentre(i);
                QCOMPARE(img.pixelColor(x, mid), Palette(i < lit ? TPaletteRole(role) : prBorder));
                QCOMPARE(img.pixelColor(x, 0), Palette(prPage)); // segments are thin
            }
            // The name of the level sits in the last 90 pixels (the first in
            // right to left); there is none below 0 or beyond 4.
            const bool named = level >= 0 && level <= 4;
            if (!rightToLeft)
                QCOMPARE(!LabelZoneIsBlank(img, Palette(prPage)), named);
        }
    }

    void namesFitInEveryLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("designed"); // the names fit the designed 90 pixels
        // 338: the meter of the sign-in screen.
        for (const int width : {338, 300, 200}) {
            QTest::addRow("English, %d", width) << int(lgEnglish) << width << true;
            QTest::addRow("Albanian, %d", width) << int(lgAlbanian) << width << false;
            QTest::addRow("Arabic, %d", width) << int(lgArabic) << width << true;
        }
    }
    void namesFitInEveryLanguage() {
        // "Shumë i dobët" was cut to "Shumë i do…": every level's name is
        // whole; the zone widens only as far as the longest name needs.
        QFETCH(int, language);
        QFETCH(int, width);
        QFETCH(bool, designed);
        const TUiLanguageScope ui{TLanguage(language)};
        const TLevelNamesScope names(NamesIn(TLanguage(language)));
        TStrengthBar bar;
        bar.resize(width, bar.height());
        const QRect label = bar.LabelRect();
        QCOMPARE(label.right(), width - 1);
        for (const std::string& name : StrengthLabels)
            QVERIFY2(controltest::ShowsWhole(QString::fromStdString(name), bar.LabelFont(),
                                             label.width()),
                     name.c_str());
        QCOMPARE(bar.LabelFont().SizePt(), 9);
        if (designed)
            QCOMPARE(label.left(), width - Scale(90) + Scale(10));
        else
            QVERIFY(label.left() < width - Scale(90) + Scale(10));
        // The segments keep at least half the bar.
        QVERIFY(label.left() - Scale(10) >= width / 2);
    }

    void labelFollowsStrengthLabels() {
        TStrengthBar bar;
        bar.SetLevel(2);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&bar);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::ProgressBar);
        QCOMPARE(iface->text(QAccessible::Name), QString("Fair"));
        const std::string saved = StrengthLabels[2];
        StrengthLabels[2] = "Mesatar";
        QCOMPARE(iface->text(QAccessible::Name), QString("Mesatar"));
        StrengthLabels[2] = saved;
        bar.SetLevel(-1);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    }
};

QTEST_MAIN(TestStrengthBar)
#include "tst_strengthbar.moc"
