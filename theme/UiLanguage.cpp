// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/UiLanguage.h"

#include "theme/Palette.h"

void ApplyUiLanguage(TLanguage language) {
    SetCurrentLanguage(language);
    SetUiRightToLeft(IsRightToLeft(language));
}

QString UiText(TStr id) {
    return QString::fromStdString(Tr(id));
}
