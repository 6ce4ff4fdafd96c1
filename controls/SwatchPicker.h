// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSwatchPicker: the colour grid of the category dialog. Cell 0 is the
// automatic cell ("A": no fixed colour, the category takes the colour of its
// name); cells 1 to 11 are the swatches of SwatchColors.

#include "controls/PickerGrid.h"

#include <QColor>

#include <array>

// The swatch colours of cells 1 to 11.
inline constexpr std::array<QRgb, 11> SwatchColors = {
    0xFF6366F1, 0xFF8B5CF6, 0xFFEC4899, 0xFFEF4444, 0xFFF97316, 0xFFF59E0B,
    0xFF10B981, 0xFF14B8A6, 0xFF0EA5E9, 0xFF3B82F6, 0xFF64748B,
};

class TSwatchPicker : public TPickerGrid {
    Q_OBJECT

public:
    explicit TSwatchPicker(QWidget* parent = nullptr);

    // The selected swatch's colour; invalid (none) for the automatic cell.
    QColor SelectedColor() const;
    // Selects the swatch of that "#RRGGBB" colour (either case); an empty,
    // malformed or unlisted colour selects the automatic cell. Raises no
    // OnChange.
    void SetColorHex(const QString& text);

    // The picker is named for its purpose unless the owner names it.
    QString AccessibleText() const override;
    // A swatch is named by its colour text, cell 0 "Automatic".
    QString CellName(int index) const override;

protected:
    void PaintCell(QPainter& layer, int index, const QRectF& cell,
                   const QColor& background) const override;
    float CellRadius() const override;
    void PaintTexts(QPainter& canvas) const override;
};
