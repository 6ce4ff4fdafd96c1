// SPDX-License-Identifier: GPL-3.0-or-later
// The settings command: the settings dialog, then what it hands back.
#include "app/ExpenseList.h"
#include "app/MainForm.h"
#include "controls/Brand.h"
#include "dialogs/SettingsDialog.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

void TMainForm::CmdSettings() {
    if (!FSignedIn)
        return;
    TSettingsChoice choice{ActiveLanguage(), FStore.Currency, FStore.Dark, FStore.HighContrast,
                           FStore.BudgetOf(kTotalBudget)};
    bool dataChanged = false;
    const bool saved = TSettingsDialog::Execute(this, FStore, choice, dataChanged);

    // The dialog may have changed the login.
    const auto showSignedInAs = [this] {
        FBrand->SetSubtitle(QString::fromStdString(TrFmt(sSignedInAs, FStore.AdminUser)));
    };
    // An import replaced or merged the data: no entry of the old list and no
    // category filter may outlive it.
    const auto forgetOldData = [this] {
        FList->SetItems({});
        FView.CategoryFilter = kFilterAll;
    };

    if (!saved) {
        showSignedInAs();
        if (dataChanged) {
            forgetOldData();
            Refresh();
            ShowStatusLine();
        }
        return;
    }

    if (dataChanged)
        forgetOldData();
    FStore.Currency = choice.Currency;
    FStore.SetBudget(kTotalBudget, choice.TotalBudget);
    if (choice.Dark != FStore.Dark || choice.HighContrast != FStore.HighContrast) {
        FStore.Dark = choice.Dark;
        FStore.HighContrast = choice.HighContrast;
        SetHighContrast(choice.HighContrast);
        SetTheme(choice.Dark);
        ApplyTheme();
    }
    SaveStore();
    if (choice.Language == ActiveLanguage()) {
        showSignedInAs();
        Refresh();
        ShowToast(UiText(sSettingsSaved), tkSuccess);
    } else {
        // The rebuild shows and refreshes the new window; no toast.
        RequestLanguage(choice.Language);
    }
}
