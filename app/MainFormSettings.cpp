// The settings command: the settings dialog, then what it hands back.
#include "app/MainForm.h"

void TMainForm::CmdSettings() {}
