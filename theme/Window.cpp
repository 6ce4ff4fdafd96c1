// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/Window.h"

#include <QWidget>

#include <algorithm>

QRect StartGeometry(QSize wanted, QSize minimum, const QRect& available) {
    if (available.isEmpty())
        return QRect(QPoint(0, 0), wanted.expandedTo(minimum));
    const QSize size = wanted.boundedTo(available.size()).expandedTo(minimum);
    const int x = available.left() + std::max(0, (available.width() - size.width()) / 2);
    const int y = available.top() + std::max(0, (available.height() - size.height()) / 2);
    return QRect(QPoint(x, y), size);
}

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
