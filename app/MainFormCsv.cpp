// The CSV export of the entries the main view shows.
#include "app/MainForm.h"

void TMainForm::CmdExportCsv() {}
