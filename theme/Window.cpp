// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/Window.h"

#include <QWidget>

void ApplyDarkTitleBar(QWidget* form) {
    // Deliberately empty on Linux: there is no window-manager request for a
    // dark title bar; decorations follow the desktop's own theme.
    Q_UNUSED(form);
}

void RepaintTree(QWidget* control) {
    if (!control)
        return;
    control->update();
    const auto children = control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        RepaintTree(child);
}
