#include "tests/LookScope.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QPainter>
#include <QtTest>
#include <optional>

namespace {

// White text on black: the red channel of a pixel is its ink.
QImage Canvas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    return img;
}

QImage Draw(const QString& text, const QRect& rect, Qt::Alignment align, bool wrap, int w = 300,
            int h = 80) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    DrawTextIn(p, rect, text, TTextStyle(10, Qt::white).WordWrap(wrap), align | Qt::AlignVCenter);
    return img;
}

bool ColumnHasInk(const QImage& img, int x) {
    for (int y = 0; y < img.height(); ++y)
        if (qRed(img.pixel(x, y)) > 60)
            return true;
    return false;
}

int FirstInkColumn(const QImage& img) {
    for (int x = 0; x < img.width(); ++x)
        if (ColumnHasInk(img, x))
            return x;
    return -1;
}

int LastInkColumn(const QImage& img) {
    for (int x = img.width() - 1; x >= 0; --x)
        if (ColumnHasInk(img, x))
            return x;
    return -1;
}

// Rows with ink among the columns [x1, x2].
int InkHeight(const QImage& img, int x1, int x2) {
    int top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = x1; x <= x2; ++x)
            if (qRed(img.pixel(x, y)) > 60) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < 0 ? 0 : bottom - top + 1;
}

bool InkOutside(const QImage& img, const QRect& rect) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!rect.contains(x, y) && qRed(img.pixel(x, y)) > 0)
                return true;
    return false;
}

int PixelsOf(const QImage& img, const QColor& color) {
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            count += img.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

// A swapped size and colour role must not compile (a bare number is no
// colour).
static_assert(!std::is_constructible_v<TTextStyle, TPaletteRole, int>);
static_assert(std::is_constructible_v<TTextStyle, int, TPaletteRole>);

} // namespace

class TestText : public QObject {
    Q_OBJECT

private slots:

    void emptyTextLeavesCanvasUntouched();
    void longLineEndsInEllipsisInsideRect();
    void wrappedTextBreaksAndIsClipped();
    void alignment_data();
    void alignment();
    void ampersandIsAPlainCharacter();
    void rightToLeftReadingOrder();
    void measureText();
    void measureMatchesDrawnWidth();
    void roleColourIsReadWhenDrawn();
};

void TestText::emptyTextLeavesCanvasUntouched() {
    QImage img = Canvas(50, 20);
    QPainter p(&img);
    const QFont font("Serif", 31);
    p.setFont(font);
    p.setBrush(Qt::red);
    DrawTextIn(p, QRect(0, 0, 50, 20), QString(), TTextStyle(10, Qt::white).Bold());
    QCOMPARE(p.font(), font);
    QCOMPARE(p.brush().color(), QColor(Qt::red));
    p.end();
    QCOMPARE(LastInkColumn(img), -1);
}

void TestText::longLineEndsInEllipsisInsideRect() {
    const QRect rect(20, 20, 120, 30);
    const QImage img = Draw(QString(60, 'H'), rect, Qt::AlignLeft, false);
    QVERIFY(!InkOutside(img, rect));
    // The text ends in an ellipsis: its last few columns hold only low dots,
    // never the stems of a cut H.
    const int last = LastInkColumn(img);
    const int hHeight = InkHeight(img, FirstInkColumn(img), FirstInkColumn(img) + 1);
    QVERIFY(hHeight > 5);
    QVERIFY2(InkHeight(img, last - 6, last) * 2 < hHeight, "no ellipsis at the end");
}

void TestText::wrappedTextBreaksAndIsClipped() {
    const QRect rect(10, 10, 120, 40);
    const QString words = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa "
                                         "lambda mu nu xi omicron pi rho sigma tau");
    const QImage img = Draw(words, rect, Qt::AlignLeft, true);
    QVERIFY(!InkOutside(img, rect));
    const QImage oneLine = Draw(words, rect, Qt::AlignLeft, false);
    const int lineHeight = InkHeight(oneLine, 0, oneLine.width() - 1);
    // More than one line of text, cut at the rectangle's bottom.
    QVERIFY(InkHeight(img, 0, img.width() - 1) > lineHeight * 3 / 2);
}

void TestText::alignment_data() {
    QTest::addColumn<Qt::Alignment>("align");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left") << Qt::Alignment(Qt::AlignLeft) << false;
    QTest::newRow("right") << Qt::Alignment(Qt::AlignRight) << false;
    QTest::newRow("centre") << Qt::Alignment(Qt::AlignHCenter) << false;
    QTest::newRow("left stays left in right to left") << Qt::Alignment(Qt::AlignLeft) << true;
    QTest::newRow("right stays right in right to left") << Qt::Alignment(Qt::AlignRight) << true;
}

void TestText::alignment() {
    QFETCH(Qt::Alignment, align);
    QFETCH(bool, rightToLeft);
    const TDirectionScope direction(rightToLeft);
    const QRect rect(0, 0, 300, 40);
    const QImage img = Draw(QStringLiteral("Quorvel"), rect, align, false);
    const int first = FirstInkColumn(img), last = LastInkColumn(img);
    QVERIFY(first >= 0);
    const int leftGap = first, rightGap = rect.width() - 1 - last;
    if (align == Qt::AlignLeft)
        QVERIFY(leftGap < 5);
    else if (align == Qt::AlignRight)
        QVERIFY(rightGap < 5);
    else
        QVERIFY(std::abs(leftGap - rightGap) < 5);
}

void TestText::ampersandIsAPlainCharacter() {
    const QImage img = Draw(QStringLiteral("&"), QRect(0, 0, 100, 40), Qt::AlignLeft, false);
    QVERIFY(LastInkColumn(img) >= 0);
    QVERIFY(MeasureText(QStringLiteral("A&B"), TTextFont(10)) >
            MeasureText(QStringLiteral("AB"), TTextFont(10)));
}

void TestText::rightToLeftReadingOrder() {
    // A trailing full stop follows the paragraph direction: right of the word
    // left to right, left of it right to left.
    const QRect rect(0, 0, 300, 40);
    const QString text = QStringLiteral("HHH.");
    const QImage ltr = Draw(text, rect, Qt::AlignLeft, false);
    const int ltrLast = LastInkColumn(ltr);
    QVERIFY(InkHeight(ltr, ltrLast - 1, ltrLast) * 2 < InkHeight(ltr, 0, 299));

    const TDirectionScope direction(true);
    const QImage rtl = Draw(text, rect, Qt::AlignLeft, false);
    const int rtlFirst = FirstInkColumn(rtl);
    QVERIFY(InkHeight(rtl, rtlFirst, rtlFirst + 1) * 2 < InkHeight(rtl, 0, 299));
}

void TestText::measureText() {
    QCOMPARE(MeasureText(QString(), TTextFont(10)), 0);
    const int regular = MeasureText(QStringLiteral("Balance"), TTextFont(10));
    QVERIFY(regular > 0);
    QVERIFY(MeasureText(QStringLiteral("Balance"), TTextFont(20)) > regular);
    QVERIFY(MeasureText(QStringLiteral("Balance"), TTextFont(10).Bold()) >= regular);
    // The fixed-pitch face gives narrow and wide letters one width.
    QCOMPARE(MeasureText(QStringLiteral("iiii"), TTextFont(10).Mono()),
             MeasureText(QStringLiteral("WWWW"), TTextFont(10).Mono()));
}

void TestText::measureMatchesDrawnWidth() {
    const QString text = QStringLiteral("Monthly report");
    const QImage img = Draw(text, QRect(0, 0, 300, 40), Qt::AlignLeft, false);
    const int inkWidth = LastInkColumn(img) - FirstInkColumn(img) + 1;
    const int measured = MeasureText(text, TTextFont(10));
    QVERIFY2(std::abs(inkWidth - measured) <= 3,
             qPrintable(QString("ink %1, measured %2").arg(inkWidth).arg(measured)));
}

QTEST_MAIN(TestText)
void TestText::roleColourIsReadWhenDrawn() {
    // A style built under one theme and drawn under the other draws in the
    // colour of the theme in force, so a theme change shows with the next
    // paint.
    const TThemeScope theme(true); // puts back the theme from before at the end
    const TTextStyle style = TTextStyle(20, prText).Bold();
    const QColor darkInk = Palette(prText);
    SetTheme(false);
    QImage img(200, 60, QImage::Format_ARGB32_Premultiplied);
    img.fill(Palette(prPage));
    QPainter p(&img);
    DrawTextIn(p, img.rect(), QStringLiteral("HHH"), style);
    p.end();
    QVERIFY(PixelsOf(img, Palette(prText)) > 0);
    QCOMPARE(PixelsOf(img, darkInk), 0);
}

#include "tst_text.moc"
