// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/SearchText.h"

#include "lang/AsciiCase.h"

#include <algorithm>

namespace {

// Codes up to 32 as the store trims names, plus the other Unicode blanks
// (no-break space, ideographic space, ...) and control characters.
bool IsTrimmed(QChar c) {
    return c.unicode() <= 32 || c.isSpace() || c.category() == QChar::Other_Control;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

QString TrimSearchText(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsTrimmed(text[first]))
        ++first;
    while (last > first && IsTrimmed(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

std::string SearchQuery(const QString& text) {
    const QByteArray lower = TrimSearchText(text).toLower().toUtf8();
    return std::string(lower.constData(), size_t(lower.size()));
}

std::string LowerCaseText(std::string_view utf8) {
    // Most texts are plain ASCII, whose Unicode lower case is just A-Z to
    // a-z; that skips two conversions per text.
    if (IsAscii(utf8))
        return LowerAscii(std::string(utf8));
    const QByteArray lower =
        QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toLower().toUtf8();
    return std::string(lower.constData(), size_t(lower.size()));
}
