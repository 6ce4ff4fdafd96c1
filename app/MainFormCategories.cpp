// The category commands of the main window.
#include "app/MainForm.h"

void TMainForm::CmdNewCategory() {}

void TMainForm::CmdEditCategory() {}

void TMainForm::CmdDeleteCategory() {}
