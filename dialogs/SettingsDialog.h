// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSettingsDialog: what is configured rather than recorded. The UI language,
// the currency symbol, the total monthly budget, the dark theme and the high
// contrast are only chosen
// here and handed back, for the caller to apply on Save. The account and data actions (a new
// login, export, import) run at once from their buttons and stay done even
// when the dialog is cancelled afterwards; the dialog reports whether the
// data set changed meanwhile.

#include "dialogs/ThemedDialog.h"
#include "lang/Language.h"

#include "controls/FieldError.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class TInputFrame;
class TStore;
class TToggleSwitch;

// The settings the dialog chooses.
struct TSettingsChoice {
    TLanguage Language = lgEnglish;
    std::string Currency;
    bool Dark = false;
    bool HighContrast = false;
    int64_t TotalBudget = 0; // the total monthly budget; 0: none
};

class TSettingsDialog : public TThemedDialog {
    Q_OBJECT

public:
    // Choice comes in as the settings are now. On Save (true) it holds the
    // choices, the currency trimmed of blanks; on Cancel (false) it stays as
    // it came. DataChanged is set either way: true when an import changed
    // the store while the dialog was open.
    static bool Execute(QWidget* owner, TStore& store, TSettingsChoice& choice, bool& dataChanged);

    // Builds the dialog without showing it (Execute shows it modally).
    TSettingsDialog(QWidget* owner, TStore& store, const TSettingsChoice& choice);

    // The choices as they stand, the currency text trimmed of blanks
    // (control characters included).
    TSettingsChoice Choice() const;
    bool DataChanged() const { return FDataChanged; }

private:
    std::string Currency() const;
    // The typed total budget (TypedBudget): 0 when empty; nullopt when it is
    // no amount above 0.
    std::optional<int64_t> TotalBudget() const;
    void LanguageChipClicked(TLanguage language);
    // Save: only a currency that is not blank and a total budget that is
    // empty or an amount above 0 close the dialog.
    void SaveClicked();
    void ChangeLoginClicked();
    void ImportClicked();
    void ShowTotalBudget(int64_t budget);

    TStore& FStore;
    TLanguage FLanguage = lgEnglish;
    std::array<TModernButton*, kLanguageCount> FLanguageButtons{};
    TInputFrame* FCurrencyEdit = nullptr;
    TToggleSwitch* FDarkToggle = nullptr;
    TToggleSwitch* FHighContrastToggle = nullptr;
    TInputFrame* FBudgetEdit = nullptr;
    TFieldError FBudgetError;
    bool FDataChanged = false;
};
