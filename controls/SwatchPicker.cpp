// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SwatchPicker.h"

#include "lang/Language.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

namespace {

// Design lengths (scaled at use).
constexpr int kCellSize = 34;
// Passed to TPickerGrid as the spacing between cells.
constexpr int kGap = 8;
// The disc stops this far inside the cell; a hovered disc grows by one.
constexpr int kDiscInset = 5;
constexpr int kHoverGrowth = 1;
// The selection ring's centre line sits half this inside the cell.
constexpr int kRingInset = 3;
constexpr float kRingWidth = 2.0f;
constexpr float kAutoOutlineWidth = 1.5f;
constexpr int kTickSize = 16;
constexpr int kAutoLetterSizePt = 9;

// The automatic cell plus one cell for each swatch.
constexpr int kCellCount = int(SwatchColors.size()) + 1;

} // namespace

TSwatchPicker::TSwatchPicker(QWidget* parent) : TPickerGrid(kCellCount, kCellSize, kGap, parent) {}

// Cell 0 and any negative index give an invalid QColor; cell n gives swatch n - 1.
QColor TSwatchPicker::SelectedColor() const {
    if (ItemIndex() <= 0)
        return QColor();
    return QColor::fromRgb(SwatchColors[ItemIndex() - 1]);
}

// found stays 0, the automatic cell, when the text does not parse or no swatch matches. Only red,
// green and blue are compared, rebuilt as an opaque QRgb.
void TSwatchPicker::SetColorHex(const QString& text) {
    int found = 0;
    QColor parsed;
    if (HexToColor(text, parsed)) {
        for (int i = 0; i < int(SwatchColors.size()); ++i) {
            if (qRgb(parsed.red(), parsed.green(), parsed.blue()) == SwatchColors[i])
                found = i + 1;
        }
    }
    SelectQuietly(found);
}

QString TSwatchPicker::AccessibleText() const {
    return QString::fromStdString(Tr(sColor));
}

QString TSwatchPicker::CellName(int index) const {
    // Named by colour in the user's language; the automatic cell first.
    static_assert(sColorGrey - sColorIndigo + 1 == int(SwatchColors.size()));
    // Cell 0 and any index past the last swatch are named Automatic; cell 3, for example, takes
    // the string id sColorIndigo + 2.
    if (index <= 0 || index > int(SwatchColors.size()))
        return QString::fromStdString(Tr(sColorAutomatic));
    return QString::fromStdString(Tr(TStr(sColorIndigo + index - 1)));
}

// Half the cell size, so the rounded cell shape is a full circle.
float TSwatchPicker::CellRadius() const {
    return float(CellSize()) * 0.5f;
}

void TSwatchPicker::PaintCell(QPainter& layer, int index, const QRectF& cell,
                              const QColor& background) const {
    Q_UNUSED(background);
    const bool selected = index == ItemIndex();
    const float cx = float(cell.center().x()), cy = float(cell.center().y());
    // If CellSize() gives 34, the disc radius is 17 - 5 = 12, and 13 while the cell is hovered.
    float radius = float(CellSize()) * 0.5f - float(Scale(kDiscInset));
    // A selected disc does not grow under the mouse, so the ring around it stays clear.
    if (index == HoverIndex() && !selected)
        radius += float(Scale(kHoverGrowth));
    // The automatic cell is only an outline; PaintTexts adds its letter after the layer is copied.
    if (index == 0)
        StrokeEllipse(layer, cx, cy, radius, radius, Palette(prTextFaint), kAutoOutlineWidth);
    else
        FillCircle(layer, cx, cy, radius, QColor::fromRgb(SwatchColors[index - 1]));
    if (!selected)
        return;
    // With a 34-pixel cell: 17 - 1.5 = 15.5, which puts the 2-pixel ring outside the 12-pixel
    // disc.
    const float ring = float(CellSize()) * 0.5f - float(Scale(kRingInset)) * 0.5f;
    StrokeEllipse(layer, cx, cy, ring, ring, Palette(prText), kRingWidth);
    // Only swatches get the tick; the selected automatic cell keeps its letter.
    if (index > 0) {
        // DrawIcon keeps the tick unmirrored in a right-to-left layer.
        const float tick = float(Scale(kTickSize));
        DrawIcon(layer, ikCheck, cx - tick * 0.5f, cy - tick * 0.5f, tick, QColor(Qt::white));
    }
}

// Text goes on the canvas after the grid's layer, centred in cell 0, and DrawText mirrors it along
// with the cell.
void TSwatchPicker::PaintTexts(QPainter& canvas) const {
    DrawText(canvas, CellRect(0), QStringLiteral("A"),
             TTextStyle(kAutoLetterSizePt, prTextMuted).Bold(), Qt::AlignCenter);
}
