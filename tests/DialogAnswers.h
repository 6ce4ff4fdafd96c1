// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answering the dialogs a command opens, from inside a test: the modal boxes
// of the program's own (they run a nested event loop, so the answer is
// queued before the command starts) and the platform's file dialogs (through
// their seam).

#include "dialogs/FileDialogs_p.h"
#include "tests/SettingScope.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

// The answerer that stands in for the file dialogs while the guard lives.
using TFileDialogScope = TSettingScope<&FileDialogAnswerer, &SetFileDialogAnswerer>;

// Runs Action on the modal window of type T (a TThemedDialog or a subclass)
// once its loop is running. A missing window fails the test; a different one
// is rejected first, so that the command under test does not wait forever.
template <typename T> void WhenModal(std::function<void(T*)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<T*>(modal);
        if (!box) {
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            QFAIL("the expected modal window is not open");
        }
        action(box);
    });
}
