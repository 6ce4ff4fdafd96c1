// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TIconPicker: the grid of the 19 category icons (IconChoices, in its
// order). Its value is the stored name of the selected icon.

#include "controls/PickerGrid.h"

class TIconPicker : public TPickerGrid {
    Q_OBJECT

public:
    explicit TIconPicker(QWidget* parent = nullptr);

    // The stored name of the selected icon ("food" when none is selected).
    QString IconName() const;
    // Selects the icon of that name, ASCII case ignored; an unlisted name
    // selects the first icon. Raises no OnChange.
    void SetIconName(const QString& name);

    // The picker is named for its purpose unless the owner names it.
    QString AccessibleText() const override;
    QString CellName(int index) const override;

protected:
    void PaintCell(QPainter& layer, int index, const QRectF& cell,
                   const QColor& background) const override;
    float CellRadius() const override;
};
