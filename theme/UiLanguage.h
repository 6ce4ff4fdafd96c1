// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Applying a UI language: the one place where the program's texts, its own
// right-to-left flag and Qt's layout direction change together.

#include "lang/Language.h"

#include <QString>

// Makes Language the current UI language and sets the direction to match it
// (SetUiRightToLeft): Arabic mirrors the program's controls and Qt's stock
// widgets alike.
void ApplyUiLanguage(TLanguage language);

// The text of id in the current UI language, as Qt shows it.
QString UiText(TStr id);
