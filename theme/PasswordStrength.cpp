// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/PasswordStrength.h"

#include <bitset>
#include <cmath>

std::array<std::string, 5> StrengthLabels = {"Very weak", "Weak", "Fair", "Strong", "Very strong"};

namespace {

// Alphabet sizes assumed for each class of byte that occurs.
constexpr int kLowerPool = 26;
constexpr int kUpperPool = 26;
constexpr int kDigitPool = 10;
constexpr int kSymbolPool = 33;

// A password with fewer than half as many distinct bytes as bytes repeats
// itself and is worth less than its length suggests.
constexpr double kRepetitionFactor = 0.6;

// Lower bits bound of levels 1, 2, 3 and 4.
constexpr double kLevelBits[] = {30, 45, 60, 80};

} // namespace

int PasswordStrength(std::string_view utf8Password) {
    if (utf8Password.empty())
        return -1;
    std::bitset<256> seen;
    bool lower = false, upper = false, digit = false, symbol = false;
    for (const char ch : utf8Password) {
        const auto b = static_cast<unsigned char>(ch);
        seen.set(b);
        if (b >= '0' && b <= '9')
            digit = true;
        else if (b >= 'A' && b <= 'Z')
            upper = true;
        else if (b >= 'a' && b <= 'z')
            lower = true;
        else
            symbol = true;
    }
    int pool = (lower ? kLowerPool : 0) + (upper ? kUpperPool : 0) + (digit ? kDigitPool : 0) +
               (symbol ? kSymbolPool : 0);
    if (pool < 2)
        pool = 2;
    const double length = double(utf8Password.size());
    double bits = std::log2(double(pool)) * length;
    if (2.0 * double(seen.count()) < length)
        bits *= kRepetitionFactor;
    int level = 0;
    for (const double bound : kLevelBits)
        if (bits >= bound)
            ++level;
    return level;
}
