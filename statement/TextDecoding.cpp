// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/TextDecoding.h"

#include <QStringDecoder>

namespace {

// How many bytes of the file decide whether it is UTF-16 without a mark.
constexpr qsizetype kSniffBytes = 4096;

// UTF-16 text of a statement is mostly ASCII, so one byte of nearly every
// pair is zero, always in the same place; other encodings have no zero
// bytes at all.
bool LooksLikeUtf16(const QByteArray& bytes, bool& bigEndian) {
    const qsizetype n = std::min(bytes.size(), kSniffBytes) & ~qsizetype(1);
    if (n < 4)
        return false;
    qsizetype zeroEven = 0;
    qsizetype zeroOdd = 0;
    for (qsizetype i = 0; i < n; i += 2) {
        zeroEven += bytes[i] == '\0';
        zeroOdd += bytes[i + 1] == '\0';
    }
    const qsizetype pairs = n / 2;
    if (zeroOdd * 2 > pairs && zeroEven * 10 < pairs) {
        bigEndian = false;
        return true;
    }
    if (zeroEven * 2 > pairs && zeroOdd * 10 < pairs) {
        bigEndian = true;
        return true;
    }
    return false;
}

QString Decode(QStringDecoder& decoder, const QByteArray& bytes, qsizetype skip) {
    return decoder.decode(QByteArrayView(bytes).sliced(skip));
}

QString DecodeWindows1252(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252");
    if (decoder.isValid())
        return decoder.decode(bytes);
    // A Qt without ICU knows no code pages; Latin-1 agrees with Windows-1252
    // on every letter but the few between 0x80 and 0x9F (the euro sign, the
    // typographic quotes), which then show as control characters.
    return QString::fromLatin1(bytes);
}

} // namespace

TDecodedText DecodeText(const QByteArray& bytes) {
    TDecodedText result;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        result.Text = Decode(decoder, bytes, 3);
        result.Encoding = teUtf8Bom;
        return result;
    }
    bool bigEndian = false;
    const bool markedLe = bytes.startsWith("\xFF\xFE");
    const bool markedBe = bytes.startsWith("\xFE\xFF");
    if (markedLe || markedBe || LooksLikeUtf16(bytes, bigEndian)) {
        bigEndian = markedBe || (!markedLe && bigEndian);
        QStringDecoder decoder(bigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE,
                               QStringDecoder::Flag::Stateless);
        result.Text = Decode(decoder, bytes, markedLe || markedBe ? 2 : 0);
        result.Encoding = bigEndian ? teUtf16Be : teUtf16Le;
        return result;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        result.Text = std::move(text);
        result.Encoding = teUtf8;
        return result;
    }
    result.Text = DecodeWindows1252(bytes);
    result.Encoding = teWindows1252;
    return result;
}

QString EncodingName(TTextEncoding encoding) {
    switch (encoding) {
    case teUtf8:
        return QStringLiteral("UTF-8");
    case teUtf8Bom:
        return QStringLiteral("UTF-8 (BOM)");
    case teUtf16Le:
        return QStringLiteral("UTF-16LE");
    case teUtf16Be:
        return QStringLiteral("UTF-16BE");
    case teWindows1252:
        return QStringLiteral("Windows-1252");
    }
    return QString();
}
