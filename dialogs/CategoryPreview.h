// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCategoryPreview: the tile at the top of the category dialog that shows a
// category as the sidebar and the entry chips will show it, while the user
// types its name and picks its icon and colour. An empty name shows the
// name field's hint in the faint colour.

#include "controls/ThemedControl.h"
#include "theme/Icons.h"

#include <QColor>

class TCategoryPreview : public TThemedControl {
    Q_OBJECT

public:
    explicit TCategoryPreview(QWidget* parent = nullptr);

    QString NameText() const { return FNameText; }
    void SetNameText(const QString& text);
    TIconKind Icon() const { return FIcon; }
    void SetIcon(TIconKind icon);
    QColor TileColor() const { return FTileColor; }
    void SetTileColor(const QColor& color);

    // A picture of the category, named by the category's name (the hint
    // while there is none).
    QAccessible::Role AccessibleRole() const override { return QAccessible::Graphic; }
    QString AccessibleText() const override;

protected:
    void Paint(QPainter& canvas) override;

private:
    QString FNameText;
    TIconKind FIcon = ikNone;
    QColor FTileColor;
};
