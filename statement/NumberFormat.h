// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The amounts of a bank file. Half of Europe writes 1.234,56 and the rest of
// the world 1,234.56; some group with blanks or apostrophes, some not at
// all. Which mark is the decimal one is read from the column's values: a
// value with both marks, a mark that repeats, or one followed by other than
// three digits settles it.

#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct TNumberFormat {
    QChar Decimal = u'.';
    // The grouping mark seen in the values; null when none was seen.
    QChar Thousands;
    bool operator==(const TNumberFormat&) const = default;
};

// The signed amount in hundredths. Blanks, a currency sign or a three-letter
// currency code are passed over; a leading or trailing minus and
// parentheses make it negative. More than two decimals are refused unless
// they are zeros, as is a whole part of more than 12 digits.
std::optional<int64_t> ParseStatementAmount(const QString& value, const TNumberFormat& format);

// The format of the column, when at least half of its non-empty values are
// numbers; nullopt for a column of something else. Without a value that
// settles the decimal mark, fallback is taken.
std::optional<TNumberFormat> DetectNumberFormat(const std::vector<QString>& values,
                                                QChar fallbackDecimal);
