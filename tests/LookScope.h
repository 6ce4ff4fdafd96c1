// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Guards for the look the interface tests change: the theme, its contrast
// and the direction of the interface (see SettingScope.h).

#include "controls/AccessibleEvents_p.h"
#include "tests/SettingScope.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

using TThemeScope = TSettingScope<&IsDarkTheme, &SetTheme>;
using THighContrastScope = TSettingScope<&IsHighContrast, &SetHighContrast>;
using TDirectionScope = TSettingScope<&UiRightToLeft, &SetUiRightToLeft>;
// The language together with both directions, the program's and Qt's.
using TUiLanguageScope = TSettingScope<&ActiveLanguage, &ApplyUiLanguage>;
// Where the controls' notices to assistive tools go.
using TAccessibleSinkScope = TSettingScope<&AccessibleSink, &SetAccessibleSink>;
