// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The object names of the settings dialog's children, for the tests and the
// gallery, which reach them with findChild. Not part of the dialog's
// interface: callers use TSettingsDialog::Execute.

namespace settingsparts {

// Followed by the language's index: "settingsLanguage0" ... "settingsLanguage2".
inline constexpr char kLanguageChipPrefix[] = "settingsLanguage";
inline constexpr char kCurrencyEdit[] = "settingsCurrency";
inline constexpr char kBudgetEdit[] = "settingsBudget";
inline constexpr char kBudgetError[] = "settingsBudgetError";
inline constexpr char kDarkToggle[] = "settingsDark";
inline constexpr char kHighContrastToggle[] = "settingsHighContrast";
inline constexpr char kAccountLabel[] = "settingsAccount";
inline constexpr char kChangeLoginButton[] = "settingsChangeLogin";
inline constexpr char kExportButton[] = "settingsExport";
inline constexpr char kImportButton[] = "settingsImport";
inline constexpr char kVersionLabel[] = "settingsVersion";

} // namespace settingsparts
