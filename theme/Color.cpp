// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/Color.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// An sRGB channel as linear light.
double LinearChannel(int channel) {
    // The sRGB transfer curve is linear below 0.04045 and a 2.4 power above it, so 0 maps to 0.0
    // and 255 maps to 1.0.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights sum to 1, so white gives 1.0 and black gives 0.0.
double RelativeLuminance(const QColor& c) {
    return 0.2126 * LinearChannel(c.red()) + 0.7152 * LinearChannel(c.green()) +
           0.0722 * LinearChannel(c.blue());
}

int BlendChannel(int a, int b, float t) {
    // Single precision and ties-to-even rounding keep results identical to
    // the stored tints (#808080 for black to white at 0.5).
    const float mixed = float(b - a) * t + float(a);
    // The & 0xFF keeps only the low byte of the rounded channel.
    return int(std::lrintf(mixed)) & 0xFF;
}

// There are eight palette entries, picked by the low three bits of a name's hash.
constexpr std::array<QRgb, 8> kNameColors = {
    0x6366F1, 0xEC4899, 0x0EA5E9, 0x10B981, 0xF59E0B, 0x8B5CF6, 0xEF4444, 0x14B8A6,
};

// These are the 32-bit FNV-1a constants: each byte is XORed into the hash, then the hash is
// multiplied by the prime.
constexpr uint32_t kFnvOffsetBasis = 0x811C9DC5u;
constexpr uint32_t kFnvPrime = 0x01000193u;

} // namespace

QColor Blend(const QColor& a, const QColor& b, float t) {
    return QColor(BlendChannel(a.red(), b.red(), t), BlendChannel(a.green(), b.green(), t),
                  BlendChannel(a.blue(), b.blue(), t));
}

double WcagContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The ratio runs from 1 for equal colours to 21 for black against white, since (1 + 0.05) / (0
    // + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb ColorToPixel(const QColor& c, int alpha) {
    return qRgba(c.red(), c.green(), c.blue(), alpha & 0xFF);
}

QString ColorToHex(const QColor& c) {
    // The output is upper-case and zero-padded, for example "#808080", which HexToColor reads
    // back.
    return QString::asprintf("#%.2X%.2X%.2X", c.red(), c.green(), c.blue());
}

bool HexToColor(const QString& s, QColor& c) {
    // On any failure, c is left as an invalid QColor.
    c = QColor();
    const QByteArray bytes = s.toUtf8();
    constexpr int kHexLength = 7;
    if (bytes.size() != kHexLength || bytes[0] != '#')
        return false;
    // from_chars takes neither signs, spaces nor a "0x" prefix: six digits
    // or nothing.
    uint32_t v = 0;
    const char* digits = bytes.constData() + 1;
    const char* end = bytes.constData() + kHexLength;
    const auto [stop, error] = std::from_chars(digits, end, v, 16);
    if (error != std::errc() || stop != end)
        return false;
    c = QColor(int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255));
    return true;
}

QColor NameColor(std::string_view utf8Name) {
    uint32_t hash = kFnvOffsetBasis;
    for (const char ch : utf8Name) {
        unsigned char byte = static_cast<unsigned char>(ch);
        // Only ASCII letters are folded to upper case, so "food" and "FOOD" get the same colour.
        // Bytes of non-ASCII characters hash as they are.
        if (byte >= 'a' && byte <= 'z')
            byte = static_cast<unsigned char>(byte - 'a' + 'A');
        hash ^= byte;
        hash *= kFnvPrime;
    }
    return QColor(kNameColors[hash & 7]);
}

QColor NameColor(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    return NameColor(std::string_view(utf8.constData(), size_t(utf8.size())));
}

QColor CategoryColor(const QString& name, const QString& hex) {
    QColor c;
    // A valid stored hex colour wins. An empty or malformed one falls back to the colour derived
    // from the name.
    if (HexToColor(hex, c))
        return c;
    return NameColor(name);
}
