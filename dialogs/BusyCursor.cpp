// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/BusyCursor.h"

#include <QApplication>

TBusyCursor::TBusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TBusyCursor::~TBusyCursor() {
    Release();
}

void TBusyCursor::Release() {
    // Keeps the restore paired with the constructor's single setOverrideCursor, so the destructor
    // after a Release pops nothing more.
    if (!FActive)
        return;
    FActive = false;
    QApplication::restoreOverrideCursor();
}
