// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/AmountText.h"

#include "lang/Language.h"

namespace {

struct TSeparators {
    const char* Decimal;
    const char* Thousands;
};

constexpr TSeparators kSeparators[kLanguageCount] = {
    {".", ","}, // English
    {",", " "}, // Albanian
    {".", ","}, // Arabic
};

// Amounts are kept as sign and magnitude: the magnitude of the most negative
// amount does not fit in int64_t but does in uint64_t.
uint64_t Magnitude(int64_t amount) {
    return amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
}

// Whole units, the decimal separator and exactly two digits of hundredths.
std::string UnsignedAmount(uint64_t magnitude, std::string_view thousands) {
    std::string whole = std::to_string(magnitude / 100);
    if (!thousands.empty())
        whole = GroupThousands(whole, thousands);
    const unsigned cents = unsigned(magnitude % 100);
    whole += DecimalSeparator();
    whole += char('0' + cents / 10);
    whole += char('0' + cents % 10);
    return whole;
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Short symbols such as "€", "$" or "£" go before the number in English;
// codes and words ("EUR", "Lek", "zł") go after it.
bool CurrencyGoesFirst(std::string_view currency) {
    constexpr size_t kMaxSymbolBytes = 3;
    return ActiveLanguage() == lgEnglish && !currency.empty() &&
           currency.size() <= kMaxSymbolBytes && !IsAsciiLetter(currency.front());
}

bool IsDecimalMark(char c) {
    return c == ',' || c == '.';
}

} // namespace

std::string_view DecimalSeparator() {
    return kSeparators[ActiveLanguage()].Decimal;
}

std::string_view ThousandsSeparator() {
    return kSeparators[ActiveLanguage()].Thousands;
}

std::string GroupThousands(std::string_view digits, std::string_view separator) {
    constexpr size_t kGroup = 3;
    std::string out;
    out.reserve(digits.size() + digits.size() / kGroup * separator.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % kGroup == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

std::string AmountText(int64_t amount) {
    const std::string number = UnsignedAmount(Magnitude(amount), {});
    return amount < 0 ? "-" + number : number;
}

std::string MoneyText(int64_t amount, std::string_view currency) {
    const std::string number = UnsignedAmount(Magnitude(amount), ThousandsSeparator());
    std::string text;
    if (currency.empty())
        text = number;
    else if (CurrencyGoesFirst(currency))
        text = std::string(currency) + number;
    else
        text = number + " " + std::string(currency);
    return amount < 0 ? "-" + text : text;
}

bool ParseAmountText(std::string_view text, int64_t& amount) {
    amount = 0;
    std::string kept;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || IsDecimalMark(c))
            kept += c;
        else if (c != ' ' && c != '\t')
            return false;
    }
    if (kept.empty())
        return false;

    // The last mark is the decimal point only when one or two digits follow
    // it; otherwise every mark was a thousands separator.
    std::string_view whole = kept;
    std::string_view fraction;
    const size_t mark = kept.find_last_of(",.");
    if (mark != std::string::npos) {
        const size_t after = kept.size() - mark - 1;
        if (after == 1 || after == 2) {
            whole = std::string_view(kept).substr(0, mark);
            fraction = std::string_view(kept).substr(mark + 1);
        }
    }

    constexpr size_t kMaxWholeDigits = 12;
    int64_t units = 0;
    size_t digits = 0;
    for (const char c : whole) {
        if (IsDecimalMark(c))
            continue;
        if (++digits > kMaxWholeDigits)
            return false;
        units = units * 10 + (c - '0');
    }
    int64_t cents = 0;
    for (size_t i = 0; i < 2; ++i)
        cents = cents * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    amount = units * 100 + cents;
    return true;
}
