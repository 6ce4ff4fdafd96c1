// SPDX-License-Identifier: GPL-3.0-or-later
// The icon set at 16, 24 and 48 pixels, light and dark, at device pixel
// ratios 1 and 2 (the second shows how crisp the vectors stay), and once in a
// right-to-left layer, where only the icons that show a direction turn round.

#include "tools/gallery/Gallery.h"

#include "theme/Icons.h"
#include "theme/Layer.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

// Indexed by icon kind, so entry i labels TIconKind(i). Both loops start at 1, so entry 0 is never
// drawn.
const char* const kIconNames[] = {
    "",          "Plus",    "Search",   "Copy",        "Eye",          "EyeOff", "Lock",
    "Unlock",    "Trash",   "Edit",     "External",    "Key",          "Tag",    "Grid",
    "Contrast",  "Refresh", "Check",    "Close",       "User",         "Shield", "Folder",
    "More",      "Globe",   "Document", "Inbox",       "Mail",         "Card",   "Bank",
    "Cart",      "Server",  "Code",     "Terminal",    "Wifi",         "Phone",  "Home",
    "Briefcase", "Star",    "Gear",     "Food",        "Coffee",       "Bag",    "Car",
    "Plane",     "Bolt",    "Heart",    "Film",        "Gift",         "Book",   "Calendar",
    "Wallet",    "Logout",  "Download", "ChevronLeft", "ChevronRight", "Chart",  "Trend",
};
// Stops the build if a kind is added or removed without its name, since kIconNames[icon] below
// would then fall out of step with the kinds.
static_assert(std::size(kIconNames) == kLastIconKind + 1);

constexpr int kColumns = 7;
constexpr int kCellWidth = 150, kCellHeight = 84;
constexpr int kPad = 8;
constexpr int kSizes[] = {16, 24, 48};

void RenderIcons(const QString& outDir, bool dark, qreal ratio,
                 Qt::LayoutDirection direction = Qt::LeftToRight) {
    SetTheme(dark);
    // Rounds up so a part-filled last row still gets a row. With 55 kinds and 7 columns, (55 + 6)
    // / 7 = 8 rows.
    const int rows = (kLastIconKind + kColumns - 1) / kColumns;
    const int width = kColumns * kCellWidth, height = rows * kCellHeight;
    TLayer layer(width, height, Palette(prPage), ratio, direction);
    for (int icon = 1; icon <= kLastIconKind; ++icon) {
        // Cells fill row by row. Icon 9 lands in column 1 of row 1, at (150, 84).
        const int cx = ((icon - 1) % kColumns) * kCellWidth;
        const int cy = ((icon - 1) / kColumns) * kCellHeight;
        FillRoundRect(layer, cx + 3, cy + 3, cx + kCellWidth - 3, cy + kCellHeight - 3, 8,
                      Palette(prSurface));
        float x = cx + kPad;
        for (const int size : kSizes) {
            // A faint frame shows the icon's box.
            StrokeRoundRect(layer, x - 1, cy + kPad - 1, x + size + 1, cy + kPad + size + 1, 0,
                            Palette(prBorder), 1);
            DrawIcon(layer, TIconKind(icon), x, cy + kPad, size, Palette(prText));
            // The three sizes sit side by side with a 16 pixel gap. They start at x = 8, 40 and
            // 80, so the 48 pixel box ends at 128, inside the 150 pixel cell.
            x += size + kPad * 2;
        }
    }
    // The labels go on in a second pass, painted onto the finished image. They use the same cell
    // arithmetic as the icon pass, so each label stays under its icons.
    QImage image = layer.Image();
    QPainter canvas(&image);
    for (int icon = 1; icon <= kLastIconKind; ++icon) {
        const int cx = ((icon - 1) % kColumns) * kCellWidth;
        const int cy = ((icon - 1) / kColumns) * kCellHeight;
        QRect label(cx + kPad, cy + kCellHeight - 24, kCellWidth - 2 * kPad, 18);
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        if (direction == Qt::RightToLeft) {
            // Mirrors the label box across the whole sheet. Cell 0's box (left 8, width 134) moves
            // to 1050 - 8 - 134 = 908, in the rightmost column.
            label.moveLeft(width - label.left() - label.width());
            align = Qt::AlignRight | Qt::AlignVCenter;
        }
        DrawTextIn(canvas, label, QString("%1 %2").arg(icon).arg(kIconNames[icon]),
                   TTextStyle(8, prTextMuted), align);
    }
    // Ends the painter before saving, so all label painting is finished on the image.
    canvas.end();
    // The name encodes theme, direction and ratio, for example icons-dark-x1.png or
    // icons-light-rtl-x1.png.
    image.save(QDir(outDir).filePath(QString("icons-%1%2-x%3.png")
                                         .arg(dark ? "dark" : "light")
                                         .arg(direction == Qt::RightToLeft ? "-rtl" : "")
                                         .arg(int(ratio))));
}

void IconsPage(const QString& outDir) {
    // Writes four sheets: light, dark, light at ratio 2, and light right to left.
    RenderIcons(outDir, false, 1);
    RenderIcons(outDir, true, 1);
    RenderIcons(outDir, false, 2);
    RenderIcons(outDir, false, 1, Qt::RightToLeft);
}

} // namespace

QUORVEL_GALLERY("icons", IconsPage);
