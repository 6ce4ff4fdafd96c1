// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Raw access to the string table; the rest of the program uses Tr.

#include "lang/Language.h"

// The stored text, or "" for an identifier or language out of range.
const char* StringTableText(TStr id, TLanguage language);
