// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the statement import remembers in the store (and so in the data
// file): the category rules the user teaches, and the last mapping used for
// each bank's CSV layout.

#include "store/StatementMemory.h"

#include <QString>
#include <QStringList>

class TStore;

// The rule text proposed for a description: its first part (before " · ")
// up to the first word that holds a digit (a shop number, a date, a
// reference), at most three words: "TESCO STORES 3021" gives "TESCO
// STORES". Empty when nothing is left.
QString ProposedRuleText(const QString& description);

// Adds the rule, or gives an existing rule of the same text (ignoring case)
// the new category. False when the text is empty.
bool RememberRule(TStore& store, const QString& text, int32_t categoryId);

// The mapping remembered for the signature, or nullptr.
const TCsvMapping* RememberedMapping(const TStore& store, const std::string& signature);
// Keeps the mapping for its signature, replacing the one before.
void RememberMapping(TStore& store, const TCsvMapping& mapping);
