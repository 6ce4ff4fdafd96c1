// SPDX-License-Identifier: GPL-3.0-or-later
// The theme itself: both palettes as labelled swatches, and the drawing
// layer's shapes and text functions in each theme.

#include "tools/gallery/Gallery.h"

#include "theme/Layer.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <array>

namespace {

// Each name is looked up by its role's number, so the list must follow the order of TPaletteRole;
// its size is tied to kPaletteRoleCount.
const std::array<const char*, kPaletteRoleCount> kRoleNames = {
    "prPage",     "prSidebar",   "prSurface",    "prSurfaceAlt", "prBorder",      "prInput",
    "prText",     "prTextMuted", "prTextFaint",  "prAccent",     "prAccentHover", "prAccentSoft",
    "prOnAccent", "prDanger",    "prDangerSoft", "prSuccess",    "prWarning",
};

constexpr qreal kRatio = 2.0;
// Each swatch sits kPad inside its 150 by 74 cell on every side, so neighbouring chips stand 20
// apart.
constexpr int kSwatchWidth = 150, kSwatchHeight = 74, kSwatchColumns = 6, kPad = 10;

void SavePalette(const QString& outDir, bool dark) {
    SetTheme(dark);
    // Rows round up so a part-filled last row still fits: for example, 17 roles at 6 columns give
    // (17 + 5) / 6 = 3 rows.
    const int rows = (kPaletteRoleCount + kSwatchColumns - 1) / kSwatchColumns;
    TLayer layer =
        NewLayer(kSwatchColumns * kSwatchWidth, rows * kSwatchHeight, Palette(prPage), kRatio);
    for (int role = 0; role < kPaletteRoleCount; ++role) {
        // Roles fill the grid row by row: role 7 lands in column 1 of row 1, at x = 150 + 10 = 160
        // and y = 74 + 10 = 84.
        const float x = float((role % kSwatchColumns) * kSwatchWidth + kPad);
        const float y = float((role / kSwatchColumns) * kSwatchHeight + kPad);
        FillRoundRect(layer, x, y, x + kSwatchWidth - 2 * kPad, y + 30, 8,
                      Palette(TPaletteRole(role)));
        StrokeRoundRect(layer, x, y, x + kSwatchWidth - 2 * kPad, y + 30, 8, Palette(prBorder), 1);
    }
    // The labels are painted onto the layer's image afterwards with a QPainter, at the same cell
    // positions as the chips.
    QImage image = layer.Image();
    QPainter canvas(&image);
    for (int role = 0; role < kPaletteRoleCount; ++role) {
        const int x = (role % kSwatchColumns) * kSwatchWidth + kPad;
        // The +32 puts the name just under the 30-high chip; the hex value follows 15 lower and
        // ends at 10 + 32 + 15 + 16 = 73, inside the 74-high cell.
        const int y = (role / kSwatchColumns) * kSwatchHeight + kPad + 32;
        DrawTextIn(canvas, QRect(x, y, kSwatchWidth - 2 * kPad, 16),
                   QString("%1 %2").arg(role).arg(kRoleNames[size_t(role)]),
                   TTextStyle(8, prText).Bold());
        DrawTextIn(canvas, QRect(x, y + 15, kSwatchWidth - 2 * kPad, 16),
                   ColorToHex(Palette(TPaletteRole(role))), TTextStyle(8, prTextMuted).Mono());
    }
    // The painter is ended before the save, so the image is no longer being painted on when it is
    // written.
    canvas.end();
    image.save(QDir(outDir).filePath(QString("palette-%1.png").arg(dark ? "dark" : "light")));
}

void SaveShapes(const QString& outDir, bool dark) {
    SetTheme(dark);
    // The layer holds three bands: rounded rectangles at y 10 to 60, other shapes around y 100,
    // and lines and text from y 140.
    TLayer layer = NewLayer(560, 260, Palette(prPage), kRatio);
    const QColor ink = Palette(prText), accent = Palette(prAccent);
    FillRoundRect(layer, 10, 10, 130, 60, 12, Palette(prSurface));
    StrokeRoundRect(layer, 10, 10, 130, 60, 12, Palette(prBorder), 1);
    StrokeRoundRect(layer, 150, 10, 270, 60, 12, accent, 2);
    StrokeRoundRect(layer, 290, 10, 410, 60, 1, accent, 6); // radius below half the pen
    // The corner mask rounds only the two left corners; the right ones stay square.
    FillRoundRectCorners(layer, 430, 10, 550, 60, 14, Palette(prAccentSoft),
                         cnTopLeft | cnBottomLeft);
    FillCircle(layer, 40, 100, 20, Palette(prSuccess));
    StrokeEllipse(layer, 110, 100, 30, 18, ink, 1.9f);
    FillEllipse(layer, 180, 100, 18, 28, Palette(prWarning));
    const QPointF zigzag[] = {{220, 120}, {240, 80}, {260, 120}, {280, 80}, {300, 120}};
    StrokePolyline(layer, zigzag, ink, 3);
    const QPointF triangle[] = {{320, 120}, {350, 78}, {380, 120}};
    StrokePolygon(layer, triangle, accent, 2.5f);
    const QPointF diamond[] = {{420, 100}, {440, 76}, {460, 100}, {440, 124}};
    FillPolygon(layer, diamond, Palette(prDanger));
    StrokeArc(layer, 510, 100, 22, 40, 330, ink, 2);
    StrokeRoundRectCentred(layer, 10, 140, 130, 180, 6, ink, 1.9f);
    // Pen widths grow by 0.7 per line, from 0.5 up to 0.5 + 5 × 0.7 = 4.0, so thin and thick
    // strokes can be compared side by side.
    for (int i = 0; i < 6; ++i)
        StrokeLine(layer, 150 + i * 20, 140, 160 + i * 20, 180, ink, 0.5f + i * 0.7f);
    QImage image = layer.Image();
    QPainter canvas(&image);
    const QString longText =
        "Single line text that is far too long for its box and ends in an ellipsis";
    // Each text box is filled first so its bounds show where the text is cut off or ends in an
    // ellipsis.
    canvas.fillRect(QRect(280, 140, 260, 20), Palette(prSurface));
    DrawTextIn(canvas, QRect(280, 140, 260, 20), longText, TTextStyle(9, ink));
    canvas.fillRect(QRect(280, 170, 260, 40), Palette(prSurface));
    DrawTextIn(canvas, QRect(280, 170, 260, 40), longText + " & wraps at words, clipped below",
               TTextStyle(9, ink).WordWrap(), Qt::AlignLeft | Qt::AlignTop);
    // One 50-high band holds two 25-high boxes, one centred and one aligned right.
    canvas.fillRect(QRect(10, 200, 260, 50), Palette(prSurface));
    DrawTextIn(canvas, QRect(10, 200, 260, 25), "Bold, centred", TTextStyle(10, ink).Bold(),
               Qt::AlignHCenter | Qt::AlignVCenter);
    DrawTextIn(canvas, QRect(10, 225, 260, 25), "Mono 0123456789, right",
               TTextStyle(10, prTextMuted).Mono(), Qt::AlignRight | Qt::AlignVCenter);
    canvas.end();
    image.save(QDir(outDir).filePath(QString("layer-%1.png").arg(dark ? "dark" : "light")));
}

void ThemePage(const QString& outDir) {
    // Both helpers switch the global theme, so the current one is kept here and set back after the
    // loop.
    const bool dark = IsDarkTheme();
    for (const bool d : {false, true}) {
        SavePalette(outDir, d);
        SaveShapes(outDir, d);
    }
    SetTheme(dark);
}

} // namespace

QUORVEL_GALLERY("theme", ThemePage);
