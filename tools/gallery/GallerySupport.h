// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page a gallery sheet lays its controls out on.

#include "controls/Surface.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

class QDialog;

namespace gallery {

struct TMode;

// Page-coloured, never shown on screen, of Size. Controls are placed from
// the reading direction's start edge through Leading, so a right-to-left
// sheet mirrors the left-to-right one.
class TSheetPage : public TSurface {
public:
    TSheetPage(const TMode& mode, QSize size);

    // The real left edge of a child Width wide that starts X from the
    // leading edge.
    int Leading(int x, int width) const;

private:
    bool FRightToLeft;
};

// The pixel ratio the dialog pages render at.
inline constexpr qreal kDialogRatio = 2.0;

// The dialog shown once off screen (so that a right-to-left one is mirrored
// as the user sees it), rendered at Ratio, and hidden again.
QImage CaptureDialog(QDialog& dialog, qreal ratio);
// The pictures (drawn at Ratio) in rows of Columns on a neutral backdrop,
// saved as Path.
void SaveDialogSheet(const std::vector<QImage>& shots, int columns, qreal ratio,
                     const QString& path);

} // namespace gallery
