#pragma once
// TLoginDialog: changes the administrator's user name, password or both,
// after the current password was proved, and saves the data file itself.

#include "dialogs/ThemedDialog.h"

class TStore;

class TLoginDialog : public TThemedDialog {
    Q_OBJECT

public:
    // True when the credentials were changed and saved.
    static bool Execute(QWidget* owner, TStore& store);
};
