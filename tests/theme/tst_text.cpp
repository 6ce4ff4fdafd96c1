#include "tests/LookScope.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QPainter>
#include <QtTest>

namespace {

// White text on black: the red channel of a pixel is its ink.
QImage Canvas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    return img;
}

QImage Draw(const QString& text, const QRect& rect, int align, bool wrap, int w = 300, int h = 80) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    DrawTextIn(p, rect, text, 10, false, Qt::white, align, 1, wrap, false);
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
};

void TestText::emptyTextLeavesCanvasUntouched() {
    QImage img = Canvas(50, 20);
    QPainter p(&img);
    const QFont font("Serif", 31);
    p.setFont(font);
    p.setBrush(Qt::red);
    DrawTextIn(p, QRect(0, 0, 50, 20), QString(), 10, true, Qt::white, 0, 1, false, false);
    QCOMPARE(p.font(), font);
    QCOMPARE(p.brush().color(), QColor(Qt::red));
    p.end();
    QCOMPARE(LastInkColumn(img), -1);
}

void TestText::longLineEndsInEllipsisInsideRect() {
    const QRect rect(20, 20, 120, 30);
    const QImage img = Draw(QString(60, 'H'), rect, 0, false);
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
    const QImage img = Draw(words, rect, 0, true);
    QVERIFY(!InkOutside(img, rect));
    const QImage oneLine = Draw(words, rect, 0, false);
    const int lineHeight = InkHeight(oneLine, 0, oneLine.width() - 1);
    // More than one line of text, cut at the rectangle's bottom.
    QVERIFY(InkHeight(img, 0, img.width() - 1) > lineHeight * 3 / 2);
}

void TestText::alignment_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left") << 0 << false;
    QTest::newRow("right") << 1 << false;
    QTest::newRow("centre") << 2 << false;
    QTest::newRow("left stays left in right to left") << 0 << true;
    QTest::newRow("right stays right in right to left") << 1 << true;
}

void TestText::alignment() {
    QFETCH(int, align);
    QFETCH(bool, rightToLeft);
    const TDirectionScope direction(rightToLeft);
    const QRect rect(0, 0, 300, 40);
    const QImage img = Draw(QStringLiteral("Quorvel"), rect, align, false);
    const int first = FirstInkColumn(img), last = LastInkColumn(img);
    QVERIFY(first >= 0);
    const int leftGap = first, rightGap = rect.width() - 1 - last;
    switch (align) {
    case 0:
        QVERIFY(leftGap < 5);
        break;
    case 1:
        QVERIFY(rightGap < 5);
        break;
    default:
        QVERIFY(std::abs(leftGap - rightGap) < 5);
    }
}

void TestText::ampersandIsAPlainCharacter() {
    const QImage img = Draw(QStringLiteral("&"), QRect(0, 0, 100, 40), 0, false);
    QVERIFY(LastInkColumn(img) >= 0);
    QVERIFY(MeasureText(QStringLiteral("A&B"), 10, false, false) >
            MeasureText(QStringLiteral("AB"), 10, false, false));
}

void TestText::rightToLeftReadingOrder() {
    // A trailing full stop follows the paragraph direction: right of the word
    // left to right, left of it right to left.
    const QRect rect(0, 0, 300, 40);
    const QString text = QStringLiteral("HHH.");
    const QImage ltr = Draw(text, rect, 0, false);
    const int ltrLast = LastInkColumn(ltr);
    QVERIFY(InkHeight(ltr, ltrLast - 1, ltrLast) * 2 < InkHeight(ltr, 0, 299));

    const TDirectionScope direction(true);
    const QImage rtl = Draw(text, rect, 0, false);
    const int rtlFirst = FirstInkColumn(rtl);
    QVERIFY(InkHeight(rtl, rtlFirst, rtlFirst + 1) * 2 < InkHeight(rtl, 0, 299));
}

void TestText::measureText() {
    QCOMPARE(MeasureText(QString(), 10, false, false), 0);
    const int regular = MeasureText(QStringLiteral("Balance"), 10, false, false);
    QVERIFY(regular > 0);
    QVERIFY(MeasureText(QStringLiteral("Balance"), 20, false, false) > regular);
    QVERIFY(MeasureText(QStringLiteral("Balance"), 10, true, false) >= regular);
    // The fixed-pitch face gives narrow and wide letters one width.
    QCOMPARE(MeasureText(QStringLiteral("iiii"), 10, false, true),
             MeasureText(QStringLiteral("WWWW"), 10, false, true));
}

void TestText::measureMatchesDrawnWidth() {
    const QString text = QStringLiteral("Monthly report");
    const QImage img = Draw(text, QRect(0, 0, 300, 40), 0, false);
    const int inkWidth = LastInkColumn(img) - FirstInkColumn(img) + 1;
    const int measured = MeasureText(text, 10, false, false);
    QVERIFY2(std::abs(inkWidth - measured) <= 3,
             qPrintable(QString("ink %1, measured %2").arg(inkWidth).arg(measured)));
}

QTEST_MAIN(TestText)
#include "tst_text.moc"
