#pragma once
// The page a gallery sheet lays its controls out on.

#include "controls/Surface.h"

#include <QSize>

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

} // namespace gallery
