// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Importing a bank statement: asks for the file, reads it (a file that is
// no statement, or cannot be read, is said in a box), shows what it will
// import (TStatementDialog), imports what the user accepted, remembers a
// CSV's columns for its bank, saves once and tells the counts.

#include "lang/Calendar.h"

class QWidget;
class TStore;

struct TStatementFlowResult {
    // The store changed (entries imported, or rules taught and kept).
    bool Changed = false;
    // Whether entries were imported, and the day of the newest of them.
    bool Imported = false;
    TDate Newest;
};

TStatementFlowResult RunStatementFlow(QWidget* owner, TStore& store);
