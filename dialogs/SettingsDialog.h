// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSettingsDialog: what is configured rather than recorded. The UI language,
// the currency symbol and the dark theme are only chosen here and handed
// back, for the caller to apply on Save. The account and data actions (a new
// login, export, import) run at once from their buttons and stay done even
// when the dialog is cancelled afterwards; the dialog reports whether the
// data set changed meanwhile.

#include "dialogs/ThemedDialog.h"
#include "lang/Language.h"

#include <array>
#include <string>

class TInputFrame;
class TStore;
class TToggleSwitch;

class TSettingsDialog : public TThemedDialog {
    Q_OBJECT

public:
    // Language, Currency and Dark come in as they are now. On Save (true)
    // they hold the choices, the currency trimmed of blanks; on Cancel
    // (false) they stay as they came. DataChanged is set either way: true
    // when an import changed the store while the dialog was open.
    static bool Execute(QWidget* owner, TStore& store, TLanguage& language, std::string& currency,
                        bool& dark, bool& dataChanged);

    // Builds the dialog without showing it (Execute shows it modally).
    TSettingsDialog(QWidget* owner, TStore& store, TLanguage language, const std::string& currency,
                    bool dark);

    // The choices as they stand.
    TLanguage Language() const { return FLanguage; }
    // The currency text trimmed of blanks (control characters included).
    std::string Currency() const;
    bool Dark() const;
    bool DataChanged() const { return FDataChanged; }

private:
    void LanguageChipClicked(TLanguage language);
    // Save: only a currency that is not blank closes the dialog.
    void SaveClicked();
    void ChangeLoginClicked();
    void ImportClicked();

    TStore& FStore;
    TLanguage FLanguage = lgEnglish;
    std::array<TModernButton*, kLanguageCount> FLanguageButtons{};
    TInputFrame* FCurrencyEdit = nullptr;
    TToggleSwitch* FDarkToggle = nullptr;
    bool FDataChanged = false;
};
