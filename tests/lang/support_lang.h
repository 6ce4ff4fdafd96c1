// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the localisation tests.

#include "lang/Language.h"

#include <QMetaType>
#include <QString>
#include <string>

Q_DECLARE_METATYPE(TLanguage)

// Texts are compared as QString so that a failure prints both sides readably.
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
