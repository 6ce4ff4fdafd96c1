// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The empty state of the main view's content (the entry list, Insights): a
// tinted disc with an icon above the middle, a bold title below it and a
// wrapped hint under that, all centred in the control.

#include "theme/Icons.h"

#include <QString>

#include <functional>

class QPainter;
class TThemedControl;

// Paints the whole control; Shapes, when given, adds to the layer before it
// is copied (a focus ring).
void PaintEmptyState(const TThemedControl& control, QPainter& canvas, TIconKind icon,
                     const QString& title, const QString& hint,
                     const std::function<void(QPainter& layer)>& shapes = {});
