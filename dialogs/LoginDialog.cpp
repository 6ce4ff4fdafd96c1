#include "dialogs/LoginDialog.h"

#include "store/Store.h"

bool TLoginDialog::Execute(QWidget* owner, TStore& store) {
    (void)owner;
    (void)store;
    return false;
}
