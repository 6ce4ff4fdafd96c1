// SPDX-License-Identifier: GPL-3.0-or-later
// The stat card, the brand block and the logo they share with the login
// screen.

#include "ControlTestSupport.h"
#include "controls/Brand.h"
#include "controls/StatCard.h"
#include "controls/TextLabel.h"
#include "lang/AmountText.h"
#include "lang/Language.h"
#include "tests/LookScope.h"
#include "theme/BrandLogo.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QAccessible>
#include <QImage>
#include <QtTest>

#include <cmath>

namespace {

constexpr int kCardWidth = 260;

using controltest::Distance;
using controltest::Render;
using controltest::ShowsWhole;

// How far C lies from A towards B (0 at A, 1 at B), projected on the line
// between them, and how far it strays from that line.
struct Along {
    double T;
    double Off;
};

Along Project(const QColor& a, const QColor& b, const QColor& c) {
    const double d[3] = {double(b.red() - a.red()), double(b.green() - a.green()),
                         double(b.blue() - a.blue())};
    const double v[3] = {double(c.red() - a.red()), double(c.green() - a.green()),
                         double(c.blue() - a.blue())};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / dd;
    double off = 0;
    for (int i = 0; i < 3; ++i)
        off = std::max(off, std::abs(v[i] - t * d[i]));
    return {t, off};
}

// The icon pixel that departs most from the tile colour.
QColor StrongestIconPixel(const QImage& image, const QColor& tile) {
    QColor best = tile;
    int bestDiff = -1;
    for (int y = 26; y < 44; ++y) {
        for (int x = 26; x < 44; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (Distance(c, tile) > bestDiff) {
                bestDiff = Distance(c, tile);
                best = c;
            }
        }
    }
    return best;
}

// Rightmost column in the band that holds text ink (clearly not the card).
int RightmostInk(const QImage& image, int top, int bottom, const QColor& background) {
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = top; y < bottom; ++y) {
            if (Distance(image.pixelColor(x, y), background) > 36)
                return x;
        }
    }
    return -1;
}

// First and last rows of Area holding ink (far from Background).
std::pair<int, int> InkRows(const QImage& image, const QRect& area, const QColor& background) {
    int first = -1, last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Distance(image.pixelColor(x, y), background) > 60) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

} // namespace

class TestStatCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetTheme(false);
        if (Scale(18) != 18)
            QSKIP("the pixel positions are written for 96 DPI");
    }

    void heights();
    void accent_data();
    void accent();
    void longValueEndsBeforeTheInset();
    void valueGlyphsAreWhole_data();
    void valueGlyphsAreWhole();
    void textsStepDownBeforeTheyAreCut_data();
    void textsStepDownBeforeTheyAreCut();
    void setDataRepaintsOnlyOnChange();
    void logoClaspButton();
    void brandDrawsLogoAndTexts();
    void accessibility();
};

void TestStatCard::heights() {
    TStatCard card;
    TBrand brand;
    QCOMPARE(card.height(), 104);
    QCOMPARE(brand.height(), 76);
}

void TestStatCard::accent_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("ownAccent");
    QTest::newRow("light, no accent: the palette's") << false << false;
    QTest::newRow("light, success accent") << false << true;
    QTest::newRow("dark, no accent: the palette's") << true << false;
    QTest::newRow("dark, success accent") << true << true;
}

void TestStatCard::accent() {
    QFETCH(bool, dark);
    QFETCH(bool, ownAccent);
    const TThemeScope theme(dark);
    const QColor accent = ownAccent ? Palette(prSuccess) : Palette(prAccent);
    TStatCard card;
    card.resize(kCardWidth, card.height());
    card.SetData(ikWallet, ownAccent ? Palette(prSuccess) : QColor(), "Total spent", "1,250.00",
                 "12 expenses");
    QCOMPARE(card.EffectiveAccent(), accent);
    const QImage image = Render(&card);

    // The tile (18-52) mixed 82 % towards the surface, seen left of the
    // icon (which starts at 26).
    const QColor tile = Blend(accent, Palette(prSurface), 0.82f);
    QCOMPARE(image.pixelColor(20, 35), tile);
    QCOMPARE(image.pixelColor(50, 35), tile);

    // The icon is drawn in the accent: its strongest pixel lies on the line
    // from the tile colour to the accent, most of the way towards it.
    const Along along = Project(tile, accent, StrongestIconPixel(image, tile));
    QVERIFY2(along.T > 0.6, qPrintable(QString::number(along.T)));
    QVERIFY2(along.Off < 12, qPrintable(QString::number(along.Off)));
}

void TestStatCard::longValueEndsBeforeTheInset() {
    TStatCard card;
    card.resize(kCardWidth, card.height());
    card.SetData(ikChart, QColor(), "Top category",
                 "Groceries and household goods of the whole year 2026", "99% of the total");
    const QImage image = Render(&card);
    // The value band is 56-84; its text ends with an ellipsis before
    // Width - 14 and reaches close to it.
    const int right = RightmostInk(image, 58, 82, Palette(prSurface));
    QVERIFY2(right < kCardWidth - 14, qPrintable(QString::number(right)));
    QVERIFY2(right > kCardWidth - 40, qPrintable(QString::number(right)));
}

void TestStatCard::valueGlyphsAreWhole_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<qreal>("ratio");
    const QString latin = QStringLiteral("gjpqy 1,234");
    const QString arabic =
        QStringLiteral("\u062C\u064A\u0628 \u0642\u064A\u0645\u0629 \u0638\u0644");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        QTest::addRow("descenders at %.2f", ratio) << latin << false << ratio;
        QTest::addRow("Arabic tails and dots at %.2f", ratio) << arabic << true << ratio;
    }
}

void TestStatCard::valueGlyphsAreWhole() {
    // The value shows every glyph as whole as a label of the same font with
    // room to spare does, although its band is lower than the font's line.
    QFETCH(QString, value);
    QFETCH(bool, rightToLeft);
    QFETCH(qreal, ratio);
    const TDirectionScope direction(rightToLeft);
    TStatCard card;
    card.resize(kCardWidth, card.height());
    card.SetData(ikNone, QColor(), QString(), value, QString());
    const QImage cardImage = Render(&card, ratio);
    // Below the icon tile, inside the border.
    const int inset = int(std::ceil(2 * ratio));
    const QRect below(inset, int(std::ceil(53 * ratio)), cardImage.width() - 2 * inset,
                      cardImage.height() - int(std::ceil(53 * ratio)) - inset);
    const auto [cardTop, cardBottom] = InkRows(cardImage, below, Palette(prSurface));

    TTextLabel label;
    label.SetFontSize(17);
    label.SetBold(true);
    label.SetCaption(value);
    label.resize(kCardWidth, 120);
    const QImage labelImage = Render(&label, ratio);
    const auto [labelTop, labelBottom] = InkRows(labelImage, labelImage.rect(), Palette(prPage));
    QVERIFY(labelTop >= 0 && cardTop >= 0);
    QCOMPARE(cardBottom - cardTop, labelBottom - labelTop);
}

void TestStatCard::textsStepDownBeforeTheyAreCut_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<int>("width");
    // 160: a card of the window at its least size, 1000 wide.
    for (const int language : {lgEnglish, lgAlbanian, lgArabic}) {
        for (const char* sign : {"", "+", "-"}) {
            for (const char* currency : {"\u20AC", "Lek"}) {
                QTest::addRow("%s %s%s", LanguageCodes[language], sign, currency)
                    << language << QString::fromUtf8(sign) << QString::fromUtf8(currency) << 160;
            }
        }
        QTest::addRow("%s, a wide card", LanguageCodes[language])
            << language << QString() << QStringLiteral("\u20AC") << 260;
    }
}

void TestStatCard::textsStepDownBeforeTheyAreCut() {
    // 1,234,567,890.12 in the language's own way is drawn whole: the value's
    // font steps down until it fits; the title likewise.
    QFETCH(int, language);
    QFETCH(QString, sign);
    QFETCH(QString, currency);
    QFETCH(int, width);
    const TUiLanguageScope ui{TLanguage(language)};
    const QString value =
        sign + QString::fromStdString(MoneyText(123456789012, currency.toStdString()));
    TStatCard card;
    card.resize(width, card.height());
    for (const TStr title : {sTotalSpent, sDailyAverage, sTotalIncome, sTopCategory}) {
        card.SetData(ikWallet, QColor(), QString::fromStdString(Tr(title)), value,
                     QString::fromStdString(Tr(sBalanceSub)));
        const TStatCardTexts texts = card.Texts();
        QVERIFY2(ShowsWhole(value, texts.ValueFont, texts.Value.width()),
                 qPrintable(value + " at " + QString::number(texts.ValueFont.SizePt())));
        QVERIFY(texts.ValueFont.IsBold());
        QVERIFY(texts.ValueFont.SizePt() >= 9);
        QVERIFY2(ShowsWhole(card.Title(), texts.TitleFont, texts.Title.width()),
                 qPrintable(card.Title()));
        // The bands stay where they were designed.
        QCOMPARE(texts.Value, QRect(18, 56, width - 32, 28));
        QCOMPARE(texts.Title, QRect(64, 18, width - 78, 34));
    }

    // What fits keeps the designed sizes; only a text longer than the floor
    // allows is elided.
    card.SetData(ikWallet, QColor(), QStringLiteral("Today"), QStringLiteral("12.50"), QString());
    QCOMPARE(card.Texts().ValueFont.SizePt(), 17);
    QCOMPARE(card.Texts().TitleFont.SizePt(), 9);
    const QString name = QStringLiteral("Groceries and household goods of the whole year 2026");
    card.SetData(ikStar, QColor(), QString(), name, QString());
    QCOMPARE(card.Texts().ValueFont.SizePt(), 9);
    QVERIFY(!ShowsWhole(name, card.Texts().ValueFont, card.Texts().Value.width()));
}

void TestStatCard::setDataRepaintsOnlyOnChange() {
    TStatCard card;
    card.SetData(ikChart, QColor(), "Balance", "0.00", "Income minus expenses");
    card.SetData(ikChart, QColor(), "Balance", "0.00", "Income minus expenses");
    QCOMPARE(card.Value(), QString("0.00"));
    card.SetData(ikTrend, Palette(prDanger), "Balance", "-5.00", "Income minus expenses");
    QCOMPARE(card.Icon(), int(ikTrend));
    QCOMPARE(card.Accent(), Palette(prDanger));
    QCOMPARE(card.Value(), QString("-5.00"));
}

void TestStatCard::logoClaspButton() {
    // At Size 24 the clasp button's centre is at (X + 16.2, Y + 13.1). Drawn
    // ten times larger the disc (radius 9.5) is white around (X + 162,
    // Y + 131) and the clasp shows just outside it.
    const int x = 10;
    const int y = 20;
    TLayer layer(300, 300, QColor(Qt::black));
    DrawBrandLogo(layer, x, y, 240);
    const QImage image = layer.Image().convertToFormat(QImage::Format_RGB32);
    const QColor white(Qt::white);
    const QColor clasp(0x43, 0x38, 0xCA);
    QCOMPARE(image.pixelColor(x + 161, y + 130), white);
    for (const QPoint d : {QPoint(8, 0), QPoint(-8, 0), QPoint(0, 8), QPoint(0, -8)}) {
        QCOMPARE(image.pixelColor(QPoint(x + 161, y + 130) + d), white);
        QCOMPARE(image.pixelColor(QPoint(x + 161, y + 130) + d * 1.5), clasp);
    }
    // Fixed colours: the tile above the band and the band below the body.
    QCOMPARE(image.pixelColor(x + 20, y + 40), QColor(0x63, 0x58, 0xF0));
    QCOMPARE(image.pixelColor(x + 120, y + 220), QColor(0x7D, 0x70, 0xFF));
    // The band's upper corners are rounded (the tile shows beside them), its
    // lower corners square.
    QCOMPARE(image.pixelColor(x + 1, y + 112), QColor(0x63, 0x58, 0xF0));
    QCOMPARE(image.pixelColor(x + 1, y + 238), QColor(0x7D, 0x70, 0xFF));
}

void TestStatCard::brandDrawsLogoAndTexts() {
    TBrand brand;
    brand.resize(240, brand.height());
    brand.SetTitle("Quorvel");
    brand.SetSubtitle("Signed in as admin");
    const QImage image = Render(&brand);
    // Logo: 38 pixels at (18, 19); its tile colour near the top.
    QCOMPARE(image.pixelColor(18 + 19, 19 + 2), QColor(0x63, 0x58, 0xF0));
    QCOMPARE(image.pixelColor(10, 38), Palette(prPage));
    // Both lines drawn right of x 68.
    QVERIFY(RightmostInk(image, 18, 39, Palette(prPage)) > 68);
    QVERIFY(RightmostInk(image, 39, 57, Palette(prPage)) > 68);
}

void TestStatCard::accessibility() {
    TStatCard card;
    card.SetData(ikWallet, QColor(), "Total spent", "12.50", "1 expense");
    TBrand brand;
    brand.SetTitle("Quorvel");
    brand.SetSubtitle("Signed in as admin");
    for (QWidget* widget : {static_cast<QWidget*>(&card), static_cast<QWidget*>(&brand)}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(&card)->text(QAccessible::Name),
             QString("Total spent: 12.50, 1 expense"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&brand)->text(QAccessible::Name),
             QString("Quorvel, Signed in as admin"));
}

QTEST_MAIN(TestStatCard)
#include "tst_statcard.moc"
