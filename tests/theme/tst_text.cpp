// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/LookScope.h"
#include "theme/Fonts.h"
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

// Draws white 10-point text on a fresh black canvas, always centred vertically; callers vary only
// the horizontal alignment and the wrapping, and the canvas defaults to 300 × 80 pixels.
QImage Draw(const QString& text, const QRect& rect, Qt::Alignment align, bool wrap, int w = 300,
            int h = 80) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    DrawTextIn(p, rect, text, TTextStyle(10, Qt::white).WordWrap(wrap), align | Qt::AlignVCenter);
    return img;
}

// A red value above 60 counts as ink, so faint anti-aliased fringes do not move the first or last
// inked column.
bool ColumnHasInk(const QImage& img, int x) {
    for (int y = 0; y < img.height(); ++y)
        if (qRed(img.pixel(x, y)) > 60)
            return true;
    return false;
}

// Returns -1 on a blank image, which the tests use to mean nothing was drawn.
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
    // Top starts past the last row and bottom at -1, so a range with no ink reports a height of 0
    // rather than a negative one.
    int top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = x1; x <= x2; ++x)
            if (qRed(img.pixel(x, y)) > 60) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < 0 ? 0 : bottom - top + 1;
}

// Unlike the other helpers, any non-zero red counts here, so even the faintest anti-aliased pixel
// outside the rectangle fails the check.
bool InkOutside(const QImage& img, const QRect& rect) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!rect.contains(x, y) && qRed(img.pixel(x, y)) > 0)
                return true;
    return false;
}

// Only exact colour matches count, so edge pixels blended with the background are left out and
// only solid glyph cores are counted.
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
// An int followed by a role is the accepted order: the size first, then the colour.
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
    void hugeTextShowsAsItsStart_data();
    void hugeTextShowsAsItsStart();
    void runsKeepTheirOwnOrder_data();
    void runsKeepTheirOwnOrder();
    void wrappedRightToLeftLinesReachTheEdge_data();
    void wrappedRightToLeftLinesReachTheEdge();
    void shortBandCutsNoGlyph_data();
    void shortBandCutsNoGlyph();
    void measureText();
    void measureMatchesDrawnWidth();
    void roleColourIsReadWhenDrawn();
    void oneLinePrefix_data();
    void oneLinePrefix();
    void oneLinePrefixOfMegabytes();
};

// Besides drawing nothing, DrawTextIn must leave the painter's font and brush as they were. The
// 31-point Serif font and the red brush differ from anything the style sets, so any change would
// show.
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
    // Sixty capital H's are far wider than 120 pixels, so the line must be elided.
    const QImage img = Draw(QString(60, 'H'), rect, Qt::AlignLeft, false);
    QVERIFY(!InkOutside(img, rect));
    // The text ends in an ellipsis: its last few columns hold only low dots,
    // never the stems of a cut H.
    const int last = LastInkColumn(img);
    // The first two inked columns are the left stem of the first H, so their ink spans the full
    // letter height.
    const int hHeight = InkHeight(img, FirstInkColumn(img), FirstInkColumn(img) + 1);
    QVERIFY(hHeight > 5);
    // The last seven inked columns must span under half that height, which only the ellipsis's low
    // dots do.
    QVERIFY2(InkHeight(img, last - 6, last) * 2 < hHeight, "no ellipsis at the end");
}

void TestText::wrappedTextBreaksAndIsClipped() {
    const QRect rect(10, 10, 120, 40);
    const QString words = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa "
                                         "lambda mu nu xi omicron pi rho sigma tau");
    const QImage img = Draw(words, rect, Qt::AlignLeft, true);
    QVERIFY(!InkOutside(img, rect));
    // The unwrapped draw gives the height of a single line to compare against.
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
    // The two right-to-left rows check that explicit left and right alignment are not mirrored by
    // the layout direction.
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
    // Gaps run from the rectangle's edges to the outermost ink. Five pixels leave room for the
    // glyphs' side bearings, and centring only needs the two gaps to agree within that margin.
    const int leftGap = first, rightGap = rect.width() - 1 - last;
    if (align == Qt::AlignLeft)
        QVERIFY(leftGap < 5);
    else if (align == Qt::AlignRight)
        QVERIFY(rightGap < 5);
    else
        QVERIFY(std::abs(leftGap - rightGap) < 5);
}

// A lone ampersand must leave ink, and "A&B" must measure wider than "AB", so the ampersand is
// drawn rather than dropped as a mnemonic marker.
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
    // The full stop's ink sits low, so at the last two inked columns it spans under half the
    // height of the whole text.
    QVERIFY(InkHeight(ltr, ltrLast - 1, ltrLast) * 2 < InkHeight(ltr, 0, 299));

    const TDirectionScope direction(true);
    const QImage rtl = Draw(text, rect, Qt::AlignLeft, false);
    const int rtlFirst = FirstInkColumn(rtl);
    // Right to left, the same short ink appears in the first inked columns instead.
    QVERIFY(InkHeight(rtl, rtlFirst, rtlFirst + 1) * 2 < InkHeight(rtl, 0, 299));
}

void TestText::hugeTextShowsAsItsStart_data() {
    QTest::addColumn<bool>("wrap");
    QTest::newRow("one line") << false;
    QTest::newRow("word-wrapped") << true;
}

// A text of megabytes (an imported name) draws exactly as its start does:
// only what can show is laid out.
void TestText::hugeTextShowsAsItsStart() {
    QFETCH(bool, wrap);
    QString huge;
    // 4 << 20 is 4,194,304 UTF-16 units; the phrase is repeated until that length is reached.
    huge.reserve(4 << 20);
    while (huge.size() < (4 << 20))
        huge += QStringLiteral("Weekly groceries and \u00E9picerie ");
    const QRect rect(0, 0, 300, 80);
    // Pixel equality with the first 20000 characters holds only if nothing beyond what fits in 300
    // × 80 pixels reaches the canvas.
    QCOMPARE(Draw(huge, rect, Qt::AlignLeft, wrap),
             Draw(huge.left(20000), rect, Qt::AlignLeft, wrap));
    // Measuring still covers more than the visible part: the width exceeds 10000 pixels.
    QVERIFY(MeasureText(huge, TTextFont(10)) > 10000);
}

void TestText::runsKeepTheirOwnOrder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("run");
    QTest::addColumn<bool>("readsRightToLeft");
    // Money rows force a left-to-right run, while the descriptions take their own direction, so
    // the Arabic one reads right to left.
    QTest::newRow("negative money")
        << QString::fromUtf8("-€1,231,147.33") << int(trLeftToRight) << false;
    QTest::newRow("income with its plus")
        << QString::fromUtf8("+€4,500.00") << int(trLeftToRight) << false;
    QTest::newRow("Albanian money")
        << QString::fromUtf8("-1 231,33 Lek") << int(trLeftToRight) << false;
    QTest::newRow("English description")
        << QStringLiteral("Home improvement!") << int(trOwn) << false;
    QTest::newRow("Arabic description")
        << QString::fromUtf8("تحسينات المنزل!") << int(trOwn) << true;
}

// A run drawn in either window direction shows the same glyphs in the same
// order: the order of its own direction.
void TestText::runsKeepTheirOwnOrder() {
    QFETCH(QString, text);
    QFETCH(int, run);
    QFETCH(bool, readsRightToLeft);
    const QRect rect(0, 0, 300, 40);
    // The direction scope lives inside the lambda, so each draw sets the window direction and
    // restores it on return.
    const auto draw = [&](bool rightToLeft, TTextRun textRun) {
        const TDirectionScope direction(rightToLeft);
        QImage img = Canvas(300, 40);
        QPainter p(&img);
        TTextStyle style(10, Qt::white);
        if (textRun == trLeftToRight)
            style = style.LeftToRightRun();
        else if (textRun == trOwn)
            style = style.OwnDirection();
        DrawTextIn(p, rect, text, style, Qt::AlignLeft | Qt::AlignVCenter);
        return img;
    };
    // The reference is drawn with the window direction matching the text's own, where no run
    // setting is needed.
    const QImage own = draw(readsRightToLeft, trWindow);
    // With the run set, both window directions must match the reference pixel for pixel.
    QCOMPARE(draw(!readsRightToLeft, TTextRun(run)), own);
    QCOMPARE(draw(readsRightToLeft, TTextRun(run)), own);
    // Without its run the other direction reorders it.
    QVERIFY(draw(!readsRightToLeft, trWindow) != own);
}

void TestText::wrappedRightToLeftLinesReachTheEdge_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Alignment>("align");
    QTest::addColumn<bool>("rightToLeft");
    const QString arabic = QStringLiteral(
        "\u0647\u0630\u0627 \u0646\u0635 \u0639\u0631\u0628\u064A \u0637\u0648\u064A\u0644 "
        "\u064A\u0644\u062A\u0641 \u0639\u0644\u0649 \u0639\u062F\u0629 \u0623\u0633\u0637\u0631 "
        "\u0641\u064A \u0645\u0633\u0627\u062D\u0629 \u0636\u064A\u0642\u0629 \u062C\u062F\u0627 "
        "\u0644\u0644\u062A\u062D\u0642\u0642 \u0645\u0646 \u0627\u0644\u0647\u0627\u0645\u0634");
    QTest::newRow("Arabic, right to left, start edge")
        << arabic << Qt::Alignment(Qt::AlignRight) << true;
    QTest::newRow("Arabic, right to left, end edge")
        << arabic << Qt::Alignment(Qt::AlignLeft) << true;
    QTest::newRow("Latin, left to right")
        << QStringLiteral("every line of this long paragraph starts at the same edge of its box")
        << Qt::Alignment(Qt::AlignLeft) << false;
}

void TestText::wrappedRightToLeftLinesReachTheEdge() {
    // Each wrapped line's ink meets the aligned edge: the space where the
    // line broke is not drawn as a gap there.
    QFETCH(QString, text);
    QFETCH(Qt::Alignment, align);
    QFETCH(bool, rightToLeft);
    const TDirectionScope direction(rightToLeft);
    // The rectangle leaves 10 pixels of canvas on each side, so gaps are measured from its edges
    // rather than the image's.
    const QRect rect(10, 0, 130, 200);
    QImage img = Canvas(150, 200);
    {
        QPainter p(&img);
        DrawTextIn(p, rect, text, TTextStyle(10, Qt::white).WordWrap(), align | Qt::AlignTop);
    }
    // The font's line spacing on this image gives the height of each band the loop inspects.
    const int lineHeight = QFontMetrics(CanvasFont(TTextFont(10)), &img).lineSpacing();
    int lines = 0;
    // Bands are taken one line at a time from the top, and the first band without ink ends the
    // count.
    for (int top = 0; top + lineHeight <= img.height(); top += lineHeight) {
        const QImage band = img.copy(0, top, img.width(), lineHeight);
        const int first = FirstInkColumn(band), last = LastInkColumn(band);
        if (first < 0)
            break;
        ++lines;
        // Right alignment measures from the last ink to the rectangle's right edge, left alignment
        // from its left edge to the first ink; two pixels cover the side bearings.
        const int gap = align == Qt::AlignRight ? rect.right() - last : first - rect.left();
        QVERIFY2(gap <= 2, qPrintable(QString("line %1 is %2 pixels off").arg(lines).arg(gap)));
    }
    // At least three lines must appear, so the 130-pixel width really forced breaks.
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
    const TDirectionScope direction(rightToLeft);
    // Each vertical alignment gets a 12-pixel band placed where that alignment puts the text in
    // the tall rectangle: rows 20 to 31 for the top, around the tall rectangle's centre, or rows
    // 168 to 179 for the bottom.
    for (const Qt::Alignment layout : {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom}) {
        const QRect tall(10, 20, 280, 160);
        QRect shortBand = tall;
        if (layout == Qt::AlignTop) {
            shortBand.setHeight(12);
        } else if (layout == Qt::AlignVCenter) {
            shortBand.setHeight(12);
            shortBand.moveCenter(tall.center());
        } else {
            // tall.bottom() is 179, so the band's top becomes 168 and it keeps its bottom, leaving
            // 12 rows.
            shortBand.setTop(tall.bottom() - 11);
        }
        QImage whole = Canvas(300, 200), band = Canvas(300, 200);
        {
            QPainter p(&whole);
            DrawTextIn(p, tall, text, TTextStyle(sizePt, Qt::white).Bold(), Qt::AlignLeft | layout);
        }
        {
            QPainter p(&band);
            DrawTextIn(p, shortBand, text, TTextStyle(sizePt, Qt::white).Bold(),
                       Qt::AlignLeft | layout);
        }
        QVERIFY(LastInkColumn(whole) >= 0);
        // Equal images mean the short band neither clipped nor shifted any glyph.
        QVERIFY2(band == whole, qPrintable(QString("layout %1").arg(int(layout))));
    }
}

void TestText::measureText() {
    // Empty text measures 0. A larger size must be wider, while bold only has to be no narrower.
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
    // Ink width runs from the first to the last inked column inclusive; up to 3 pixels of
    // difference allow for side bearings.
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
    // The style is built while the dark theme is in force and holds the role prText, not a colour.
    const TTextStyle style = TTextStyle(20, prText).Bold();
    // The dark theme's text colour is read before switching, to show it is never used.
    const QColor darkInk = Palette(prText);
    // The switch is made directly; the scope above still puts back the earlier theme when it ends.
    SetTheme(false);
    QImage img(200, 60, QImage::Format_ARGB32_Premultiplied);
    img.fill(Palette(prPage));
    QPainter p(&img);
    DrawTextIn(p, img.rect(), QStringLiteral("HHH"), style);
    p.end();
    // Exact matches count only solid glyph pixels: some must be in the light theme's text colour
    // and none in the dark one's.
    QVERIFY(PixelsOf(img, Palette(prText)) > 0);
    QCOMPARE(PixelsOf(img, darkInk), 0);
}

void TestText::oneLinePrefix_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("shown");
    // The ellipsis is appended only when text is cut. A limit of zero or below gives the ellipsis
    // alone for non-empty input, and empty input stays empty.
    const QString more(QChar(0x2026));
    QTest::newRow("empty") << QByteArray() << 5 << QString();
    QTest::newRow("shorter") << QByteArray("Coffee") << 10 << "Coffee";
    QTest::newRow("exactly as long") << QByteArray("Coffee") << 6 << "Coffee";
    QTest::newRow("one more") << QByteArray("Coffee!") << 6 << "Coffee" + more;
    QTest::newRow("nothing of it") << QByteArray("Coffee") << 0 << more;
    QTest::newRow("below nothing") << QByteArray("Coffee") << -3 << more;
    // Limits count characters, not bytes: "çaj më" is six characters in eight bytes, and a limit
    // of 5 keeps "çaj m".
    QTest::newRow("two-byte letters counted once")
        << QByteArray("çaj më") << 5 << QString::fromUtf8("çaj m") + more;
    QTest::newRow("Arabic kept whole") << QByteArray("خبز") << 3 << QString::fromUtf8("خبز");
    QTest::newRow("Arabic cut") << QByteArray("خبز طازج") << 2 << QString::fromUtf8("خب") + more;
    // The four-byte sequence after "a" counts as one character, so a limit of 2 ends right after
    // it, and the remaining " b" brings the ellipsis.
    QTest::newRow("a character beyond the plane never split")
        << QByteArray("a\xF0\x9F\x8D\x9E b") << 2 << QString::fromUtf8("a\xF0\x9F\x8D\x9E") + more;
    QTest::newRow("line breaks and tabs as spaces")
        << QByteArray("Bread\nmilk\r\neggs\tjam\xE2\x80\xA8tea\xE2\x80\xA9rice") << 99
        << "Bread milk  eggs jam tea rice";
    // The sixth character is the newline, kept as a space, and the rest of the text brings the
    // ellipsis.
    QTest::newRow("a break at the cut") << QByteArray("Bread\nmilk") << 6 << "Bread " + more;
}

void TestText::oneLinePrefix() {
    QFETCH(QByteArray, utf8);
    QFETCH(int, maxChars);
    QFETCH(QString, shown);
    // The explicit size keeps the view to the array's bytes, including any embedded NUL.
    QCOMPARE(OneLinePrefix(std::string_view(utf8.constData(), size_t(utf8.size())), maxChars),
             shown);
}

void TestText::oneLinePrefixOfMegabytes() {
    // Only the prefix is read: a text of 16 MB gives its first characters.
    const std::string words = "bread and milk ";
    std::string huge;
    // 16 << 20 is 16,777,216 bytes; the loop stops once the text reaches that size.
    while (huge.size() < (size_t(16) << 20))
        huge += words;
    const QString shown = OneLinePrefix(huge, 30);
    // The text is plain ASCII, so its first 30 characters are its first 30 bytes: two copies of
    // the 15-byte phrase, followed by the ellipsis.
    QCOMPARE(shown, QString::fromStdString(huge.substr(0, 30)) + QChar(0x2026));
}

#include "tst_text.moc"
