// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TRulesDialog: the user's category rules as a short list, each as
// "Contains “TESCO” → Food" with a button that deletes it. Rules are taught
// in the statement import; here they are only looked over and deleted.
// Long lists page, a page of rules at a time.

#include "dialogs/ThemedDialog.h"

#include <vector>

class TStore;

class TRulesDialog : public TThemedDialog {
    Q_OBJECT

public:
    TRulesDialog(QWidget* owner, TStore& store);

    // Shows the dialog modally; true when a rule was deleted.
    static bool Execute(QWidget* owner, TStore& store);

    bool Changed() const { return FChanged; }
    // The rule texts as shown on the current page, and their delete buttons.
    const std::vector<TTextLabel*>& RuleLabels() const { return FLabels; }
    const std::vector<TModernButton*>& DeleteButtons() const { return FDeleteButtons; }
    void DeleteRule(int index);

private:
    void ShowPage();

    TStore& FStore;
    int FPage = 0;
    int FPageSize = 0; // rows on a page

    bool FChanged = false;
    TTextLabel* FEmptyLabel = nullptr;
    TModernButton* FPreviousButton = nullptr;
    TModernButton* FNextButton = nullptr;
    std::vector<TTextLabel*> FLabels;
    std::vector<TModernButton*> FDeleteButtons;
};
