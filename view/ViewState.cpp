// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewState.h"

#include "lang/DateText.h"
#include "lang/Language.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace {

constexpr int64_t kMonthsPerYear = 12;

// Floor division, so that months before year 0 still land in 1..12.
int64_t FloorDiv(int64_t a, int64_t b) {
    // Truncating division rounds toward zero, so one is subtracted when there is a remainder and
    // the signs differ; for example -1 / 12 gives 0 with remainder -1, so the result is -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

std::string CategoryKey(int32_t categoryId) {
    return "cat:" + std::to_string(categoryId);
}

int32_t CategoryKeyId(std::string_view key) {
    constexpr std::string_view kPrefix = "cat:";
    constexpr size_t kMaxDigits = 20;
    if (key.substr(0, kPrefix.size()) != kPrefix)
        return 0;
    const std::string_view digits = key.substr(kPrefix.size(), kMaxDigits);
    int32_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The whole digit span must parse, so "cat:12x" gives 0, and so does an empty or out-of-range
    // number.
    return error == std::errc() && end == digits.data() + digits.size() ? id : 0;
}

TViewState InitialViewState() {
    TViewState state;
    state.PeriodDate = Today();
    return state;
}

void SelectTab(TViewState& state, bool showIncome) {
    state.ShowIncome = showIncome;
    // Resets the filter so that no category of the other entry kind stays selected.
    state.CategoryFilter = kFilterAll;
}

void SelectPeriod(TViewState& state, TPeriodKind period) {
    state.Period = period;
    if (period != pkAllTime)
        state.PeriodDate = Today();
}

void StepPeriod(TViewState& state, int step) {
    if (state.Period == pkAllTime)
        return;
    const TDate& from = state.PeriodDate;
    const int64_t monthStep = state.Period == pkMonth ? step : int64_t(step) * kMonthsPerYear;
    // Counted in months from year 0 in 64 bits, so no stored year can overflow here.
    const int64_t months =
        int64_t(from.Year) * kMonthsPerYear + (int64_t(from.Month) - 1) + monthStep;
    // For example, January 2025 stepped by -1 gives months = 24299, so the year is 2024 and the
    // month is 12.
    const int64_t year = FloorDiv(months, kMonthsPerYear);
    // A year outside the range of int leaves the date unchanged.
    if (year < INT_MIN || year > INT_MAX)
        return;
    TDate to;
    to.Year = int(year);
    to.Month = int(months - year * kMonthsPerYear) + 1;
    // March 31 stepped back into February 2024 becomes day 29; the max keeps the upper bound at
    // least 1, as std::clamp requires.
    to.Day = std::clamp(from.Day, 1, std::max(DaysInMonth(to.Year, to.Month), 1));
    state.PeriodDate = to;
}

QString PeriodLabelText(const TViewState& state) {
    switch (state.Period) {
    case pkMonth:
        return QString::fromStdString(MonthYearText(state.PeriodDate));
    case pkYear:
        return QString::number(state.PeriodDate.Year);
    case pkAllTime:
        break;
    }
    // pkAllTime, and any value outside the enum, ends up with the translated "All time" text.
    return QString::fromStdString(Tr(sAllTime));
}
