// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FailureText.h"

#include "theme/UiLanguage.h"

#include <new>
#include <stdexcept>

bool IsOutOfMemory(const std::exception& error) {
    return dynamic_cast<const std::bad_alloc*>(&error) ||
           dynamic_cast<const std::length_error*>(&error);
}

QString FailureText(const std::exception& error) {
    return IsOutOfMemory(error) ? UiText(sOutOfMemory) : QString::fromStdString(error.what());
}
