#include "tools/gallery/GallerySupport.h"

#include "tools/gallery/Modes.h"

#include "theme/Palette.h"

namespace gallery {

TSheetPage::TSheetPage(const TMode& mode, QSize size) : FRightToLeft(mode.RightToLeft) {
    setAttribute(Qt::WA_DontShowOnScreen);
    SetFillRole(prPage);
    resize(size);
}

int TSheetPage::Leading(int x, int width) const {
    return FRightToLeft ? this->width() - x - width : x;
}

} // namespace gallery
