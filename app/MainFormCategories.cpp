// The category commands of the main window and the settings command.
#include "app/MainForm.h"

void TMainForm::CmdNewCategory() {}

void TMainForm::CmdEditCategory() {}

void TMainForm::CmdDeleteCategory() {}

void TMainForm::CmdSettings() {}
