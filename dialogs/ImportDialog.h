// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TImportDialog: shows which file is about to be imported and what it holds,
// and lets the user choose how: merge it into the current data, or replace
// the current categories and entries with it. The hint under the two choices
// and the Import button turn to the danger colour for replacing.

#include "dialogs/ThemedDialog.h"

enum TImportMode : int {
    imMerge = 0,   // add what is new, skip what exists
    imReplace = 1, // delete the current categories and entries first
};

class TImportDialog : public TThemedDialog {
    Q_OBJECT

public:
    // Built in Merge mode; FileName is shown without its folder.
    TImportDialog(QWidget* owner, const QString& fileName, const QString& summary);

    // Shows the dialog modally. True when the user pressed Import; Mode
    // then holds the chosen way (it is left alone otherwise).
    static bool Execute(QWidget* owner, const QString& fileName, const QString& summary,
                        TImportMode& mode);

    TImportMode Mode() const { return FMode; }
    // Checks the matching chip and shows its hint and button colour.
    void SetMode(TImportMode mode);

    TModernButton* MergeButton() const { return FMergeButton; }
    TModernButton* ReplaceButton() const { return FReplaceButton; }
    TTextLabel* HintLabel() const { return FHintLabel; }

private:
    void ShowMode();

    TModernButton* FMergeButton = nullptr;
    TModernButton* FReplaceButton = nullptr;
    TTextLabel* FHintLabel = nullptr;
    TImportMode FMode = imMerge;
};
