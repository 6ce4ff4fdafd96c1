// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings dialog's children as its tests reach them: by the object
// names of SettingsDialog_p.h.

#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/Toggle.h"
#include "dialogs/SettingsDialog_p.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

template <typename T> T* SettingsPart(QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// The chip of a language (its TLanguage index).
inline TModernButton* Chip(QWidget* dialog, int language) {
    return dialog->findChild<TModernButton*>(
        QString::fromLatin1(settingsparts::kLanguageChipPrefix) + QString::number(language));
}

inline QLineEdit* CurrencyEdit(QWidget* dialog) {
    return SettingsPart<TInputFrame>(dialog, settingsparts::kCurrencyEdit)->Edit();
}

inline TToggleSwitch* DarkToggle(QWidget* dialog) {
    return SettingsPart<TToggleSwitch>(dialog, settingsparts::kDarkToggle);
}

inline TToggleSwitch* HighContrastToggle(QWidget* dialog) {
    return SettingsPart<TToggleSwitch>(dialog, settingsparts::kHighContrastToggle);
}
