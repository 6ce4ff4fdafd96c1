// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search box's text as the filter uses it, and the lower-casing that
// both the query and the searched texts go through.

#include <QString>
#include <string>
#include <string_view>

// The typed text without blanks and control characters at either end; the
// "no matches" hint quotes it like this.
QString TrimSearchText(const QString& text);
// The trimmed text lower-cased with the full Unicode mapping, as UTF-8: what
// the entries' texts are searched for. Empty means no search.
std::string SearchQuery(const QString& text);
// UTF-8 text lower-cased with the full Unicode mapping (QString::toLower).
// Bytes that are not valid UTF-8 read as U+FFFD, as QString reads them.
std::string LowerCaseText(std::string_view utf8);
