// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the readers of typed values, ParseAmountText and
// ParseDateText, in every UI language, and checks what their headers promise:
// - whatever the text, neither crashes nor reaches undefined behaviour;
// - a refused text leaves the amount 0 and the date the invalid day {0, 0, 0};
// - the outcome is the same in every language, which differ in the decimal
//   mark the program writes but not in what it reads;
// - spaces and tabs anywhere in an amount change nothing;
// - an accepted amount lies in 0 .. 999 999 999 999.99, and the texts the
//   program shows for it (AmountText, MoneyText without a currency) read
//   back to it in every language;
// - an accepted date is a valid day of a year from 100 on (a year below 100
//   means 2000 plus that year), and its dd.mm.yyyy form (ShortDateText), the
//   unpadded form and the forms with each separator read back to it; the
//   other texts of that day can be made.
// The first bytes are also raw values, zero-padded, native-endian: bytes 0-7
// an amount, bytes 8-19 a day (year, month, day as three 32-bit integers).
// Every amount in the range reads back from AmountText, any other is refused;
// every valid day reads back from ShortDateText (a year below 100 as that
// year + 2000). Since random values are seldom in range or valid, each is
// also folded into the range (the amount modulo the range, the year into
// 1..9999, the month into 1..12 and the day into 1..31) and checked again.
//
// Build, run and replay as fuzz_load (fuzz/README.md); the binary is
// build-fuzz/fuzz/fuzz_text, the dictionary fuzz/text.dict, the kept inputs
// fuzz/corpus/text, replayed by the test fuzz_text_corpus.

#include "fuzz/FuzzSupport.h"
#include "lang/AmountText.h"
#include "lang/DateText.h"
#include "lang/Language.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// 999 999 999 999.99: twelve digits of whole units and the cents.
constexpr int64_t kLargestAmount = 99999999999999;

struct TAmountOutcome {
    bool Accepted = false;
    int64_t Amount = 0;
    bool operator==(const TAmountOutcome&) const = default;
};

struct TDateOutcome {
    bool Accepted = false;
    TDate Date;
    bool operator==(const TDateOutcome&) const = default;
};

TAmountOutcome ReadAmount(std::string_view text) {
    TAmountOutcome outcome;
    outcome.Amount = -1;
    outcome.Accepted = ParseAmountText(text, outcome.Amount);
    FuzzCheck(outcome.Accepted || outcome.Amount == 0, "a refused amount is 0");
    return outcome;
}

TDateOutcome ReadDate(std::string_view text) {
    TDateOutcome outcome;
    outcome.Accepted = ParseDateText(text, outcome.Date);
    FuzzCheck(outcome.Accepted || outcome.Date == TDate{0, 0, 0},
              "a refused date is the invalid day");
    return outcome;
}

bool ReadsBackAs(std::string_view text, int64_t amount) {
    return ReadAmount(text) == TAmountOutcome{true, amount};
}

bool ReadsBackAs(std::string_view text, const TDate& date) {
    return ReadDate(text) == TDateOutcome{true, date};
}

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    for (const char c : text)
        if (c != ' ' && c != '\t')
            kept += c;
    return kept;
}

void CheckAmount(std::string_view text, const TAmountOutcome& outcome) {
    FuzzCheck(ReadAmount(WithoutBlanks(text)) == outcome, "blanks in an amount change nothing");
    if (!outcome.Accepted)
        return;
    FuzzCheck(outcome.Amount >= 0 && outcome.Amount <= kLargestAmount,
              "an accepted amount is within the range");
    FuzzCheck(ReadsBackAs(AmountText(outcome.Amount), outcome.Amount),
              "the amount's own text reads back to it");
    FuzzCheck(ReadsBackAs(MoneyText(outcome.Amount, ""), outcome.Amount),
              "the amount's grouped text reads back to it");
}

void CheckDate(const TDateOutcome& outcome) {
    if (!outcome.Accepted)
        return;
    const TDate& date = outcome.Date;
    FuzzCheck(IsValidDate(date), "an accepted date is a valid day");
    FuzzCheck(date.Year >= 100, "an accepted year below 100 is read as 2000 and more");
    FuzzCheck(ReadsBackAs(ShortDateText(date), date), "the date's dd.mm.yyyy text reads back");
    for (const char* separator : {" ", "-", ".", "/"}) {
        const std::string text = std::to_string(date.Day) + separator + std::to_string(date.Month) +
                                 separator + std::to_string(date.Year);
        FuzzCheck(ReadsBackAs(text, date), "the date's unpadded text reads back");
    }
    FuzzCheck(!MonthName(date.Month).empty(), "a valid day has a month name");
    (void)WeekdayName(date);
    (void)MonthYearText(date);
    (void)DayHeaderText(date);
}

template <typename T> T RawValue(std::string_view bytes, size_t offset) {
    T value{};
    if (offset < bytes.size())
        std::memcpy(&value, bytes.data() + offset, std::min(sizeof value, bytes.size() - offset));
    return value;
}

void CheckRawAmount(int64_t amount) {
    const bool inRange = amount >= 0 && amount <= kLargestAmount;
    const TAmountOutcome back = ReadAmount(AmountText(amount));
    FuzzCheck(inRange ? back == TAmountOutcome{true, amount} : !back.Accepted,
              "AmountText reads back exactly for the amounts in the range");
    (void)MoneyText(amount, "\u20AC");
    (void)MoneyText(amount, "Lek");
}

// A day from raw integers, folded so that it is mostly valid.
TDate Folded(const TDate& raw) {
    const auto into = [](int value, unsigned count) { return int(unsigned(value) % count) + 1; };
    return {into(raw.Year, 9999), into(raw.Month, 12), into(raw.Day, 31)};
}

void CheckRawDate(const TDate& date) {
    const std::string text = ShortDateText(date);
    if (!IsValidDate(date))
        return;
    const TDate expected{date.Year < 100 ? date.Year + 2000 : date.Year, date.Month, date.Day};
    FuzzCheck(ReadsBackAs(text, expected), "ShortDateText of a valid day reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TLanguage before = ActiveLanguage();
    SetCurrentLanguage(lgEnglish);
    const TAmountOutcome amount = ReadAmount(text);
    const TDateOutcome date = ReadDate(text);
    for (int language = 0; language < kLanguageCount; ++language) {
        SetCurrentLanguage(TLanguage(language));
        FuzzCheck(ReadAmount(text) == amount, "an amount reads the same in every language");
        FuzzCheck(ReadDate(text) == date, "a date reads the same in every language");
        CheckAmount(text, amount);
        CheckDate(date);
        const int64_t rawAmount = RawValue<int64_t>(text, 0);
        CheckRawAmount(rawAmount);
        CheckRawAmount(int64_t(uint64_t(rawAmount) % uint64_t(kLargestAmount + 1)));
        const TDate rawDate{RawValue<int32_t>(text, 8), RawValue<int32_t>(text, 12),
                            RawValue<int32_t>(text, 16)};
        CheckRawDate(rawDate);
        CheckRawDate(Folded(rawDate));
    }
    SetCurrentLanguage(before);
    return 0;
}
