// The entry commands of the main window: add, edit and delete.
#include "app/MainForm.h"

void TMainForm::CmdAddEntry() {}

void TMainForm::CmdEditEntry(const TExpense& entry) {
    (void)entry;
}

void TMainForm::CmdDeleteEntry(const TExpense& entry) {
    (void)entry;
}
