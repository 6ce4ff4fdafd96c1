#pragma once
// Guards for the look the interface tests change: the theme and the
// direction of the interface (see SettingScope.h).

#include "tests/SettingScope.h"
#include "theme/Palette.h"

using TThemeScope = TSettingScope<&IsDarkTheme, &SetTheme>;
using TDirectionScope = TSettingScope<&UiRightToLeft, &SetUiRightToLeft>;
