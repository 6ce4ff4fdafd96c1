// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to the file dialogs and their tests; the program never includes it.
//
// A test plants an answerer in place of the platform's dialogs: it sees the
// question and gives the path (an empty text cancels).

#include "dialogs/FileDialogs.h"

#include <functional>

enum class TFileDialogMode { Save, Open };

using TFileDialogAnswerer =
    std::function<QString(TFileDialogMode mode, const TFileQuestion& question)>;

// Replaces the platform's dialogs (an empty function restores them).
void SetFileDialogAnswerer(TFileDialogAnswerer answerer);
// The answerer planted now (empty: the platform's dialogs).
TFileDialogAnswerer FileDialogAnswerer();
