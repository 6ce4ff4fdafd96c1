#include "theme/Fonts.h"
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
    void cleanup() { SetUiRightToLeft(false); }

    void emptyTextLeavesCanvasUntouched();
    void longLineEndsInEllipsisInsideRect();
    void wrappedTextBreaksAndIsClipped();
    void alignment_data();
    void alignment();
    void ampersandIsAPlainCharacter();
    void rightToLeftReadingOrder();
    void wrappedRightToLeftLinesReachTheEdge_data();
    void wrappedRightToLeftLinesReachTheEdge();
    void shortBandCutsNoGlyph_data();
    void shortBandCutsNoGlyph();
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
    SetUiRightToLeft(rightToLeft);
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

    SetUiRightToLeft(true);
    const QImage rtl = Draw(text, rect, 0, false);
    const int rtlFirst = FirstInkColumn(rtl);
    QVERIFY(InkHeight(rtl, rtlFirst, rtlFirst + 1) * 2 < InkHeight(rtl, 0, 299));
}

void TestText::wrappedRightToLeftLinesReachTheEdge_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("rightToLeft");
    const QString arabic = QStringLiteral(
        "\u0647\u0630\u0627 \u0646\u0635 \u0639\u0631\u0628\u064A \u0637\u0648\u064A\u0644 "
        "\u064A\u0644\u062A\u0641 \u0639\u0644\u0649 \u0639\u062F\u0629 \u0623\u0633\u0637\u0631 "
        "\u0641\u064A \u0645\u0633\u0627\u062D\u0629 \u0636\u064A\u0642\u0629 \u062C\u062F\u0627 "
        "\u0644\u0644\u062A\u062D\u0642\u0642 \u0645\u0646 \u0627\u0644\u0647\u0627\u0645\u0634");
    QTest::newRow("Arabic, right to left, start edge") << arabic << 1 << true;
    QTest::newRow("Arabic, right to left, end edge") << arabic << 0 << true;
    QTest::newRow("Latin, left to right")
        << QStringLiteral("every line of this long paragraph starts at the same edge of its box")
        << 0 << false;
}

void TestText::wrappedRightToLeftLinesReachTheEdge() {
    // Each wrapped line's ink meets the aligned edge: the space where the
    // line broke is not drawn as a gap there.
    QFETCH(QString, text);
    QFETCH(int, align);
    QFETCH(bool, rightToLeft);
    SetUiRightToLeft(rightToLeft);
    const QRect rect(10, 0, 130, 200);
    QImage img = Canvas(150, 200);
    {
        QPainter p(&img);
        DrawTextIn(p, rect, text, 10, false, Qt::white, align, 0, true, false);
    }
    const int lineHeight = QFontMetrics(CanvasFont(10, false, false), &img).lineSpacing();
    int lines = 0;
    for (int top = 0; top + lineHeight <= img.height(); top += lineHeight) {
        const QImage band = img.copy(0, top, img.width(), lineHeight);
        const int first = FirstInkColumn(band), last = LastInkColumn(band);
        if (first < 0)
            break;
        ++lines;
        const int gap = align == 1 ? rect.right() - last : first - rect.left();
        QVERIFY2(gap <= 2, qPrintable(QString("line %1 is %2 pixels off").arg(lines).arg(gap)));
    }
    QVERIFY(lines >= 3);
}

void TestText::shortBandCutsNoGlyph_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sizePt");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("descenders, 17 pt") << QStringLiteral("gjpqy 1,234.50") << 17 << false;
    QTest::newRow("accents above, 17 pt") << QStringLiteral("\u00C5\u00C9\u00D1 g") << 17 << false;
    QTest::newRow("Arabic tails and dots, 17 pt")
        << QStringLiteral("\u062C\u064A\u0628 \u0642\u064A\u0645\u0629 \u0638\u0644") << 17 << true;
    QTest::newRow("descenders, 9 pt") << QStringLiteral("gjpqy") << 9 << false;
}

void TestText::shortBandCutsNoGlyph() {
    // One line in a band shorter than the font's line is drawn whole: the
    // same pixels as in a band tall enough, placed the same way.
    QFETCH(QString, text);
    QFETCH(int, sizePt);
    QFETCH(bool, rightToLeft);
    SetUiRightToLeft(rightToLeft);
    for (const int layout : {0, 1, 2}) {
        const QRect tall(10, 20, 280, 160);
        QRect shortBand = tall;
        switch (layout) {
        case 0:
            shortBand.setHeight(12);
            break;
        case 1:
            shortBand.setHeight(12);
            shortBand.moveCenter(tall.center());
            break;
        default:
            shortBand.setTop(tall.bottom() - 11);
        }
        QImage whole = Canvas(300, 200), band = Canvas(300, 200);
        {
            QPainter p(&whole);
            DrawTextIn(p, tall, text, sizePt, true, Qt::white, 0, layout, false, false);
        }
        {
            QPainter p(&band);
            DrawTextIn(p, shortBand, text, sizePt, true, Qt::white, 0, layout, false, false);
        }
        QVERIFY(LastInkColumn(whole) >= 0);
        QVERIFY2(band == whole, qPrintable(QString("layout %1").arg(layout)));
    }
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
