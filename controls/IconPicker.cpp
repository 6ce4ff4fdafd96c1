// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/IconPicker.h"

#include "lang/Language.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

namespace {

// Design lengths (scaled at use).
constexpr int kCellSize = 40;
constexpr int kGap = 6;
constexpr int kCellRadius = 10;
constexpr int kIconSize = 20;
constexpr float kSelectedBorder = 2.0f;
// How far an idle cell's fill leans from the hover colour to the background.
constexpr float kIdleBlend = 0.45f;

constexpr int kIconCount = int(IconChoices.size());

QString ChoiceName(int index) {
    const std::string_view name = IconChoices[index].Name;
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

TIconPicker::TIconPicker(QWidget* parent) : TPickerGrid(kIconCount, kCellSize, kGap, parent) {}

QString TIconPicker::IconName() const {
    return ChoiceName(ItemIndex() >= 0 && ItemIndex() < kIconCount ? ItemIndex() : 0);
}

void TIconPicker::SetIconName(const QString& name) {
    // IconByName compares with the ASCII letter case ignored, nothing more.
    const QByteArray utf8 = name.toUtf8();
    const TIconKind icon = IconByName(std::string_view(utf8.constData(), size_t(utf8.size())));
    int found = 0;
    for (int i = 0; i < kIconCount; ++i) {
        if (icon != ikNone && IconChoices[i].Icon == icon)
            found = i;
    }
    SelectQuietly(found);
}

QString TIconPicker::AccessibleText() const {
    return QString::fromStdString(Tr(sIcon));
}

QString TIconPicker::CellName(int index) const {
    return ChoiceName(index);
}

float TIconPicker::CellRadius() const {
    return float(Scale(kCellRadius));
}

void TIconPicker::PaintCell(QPainter& layer, int index, const QRectF& cell,
                            const QColor& background) const {
    const bool selected = index == ItemIndex();
    QColor fill = Blend(Palette(prSurfaceAlt), background, kIdleBlend);
    if (selected)
        fill = Palette(prAccentSoft);
    else if (index == HoverIndex())
        fill = Palette(prSurfaceAlt);
    const float x1 = float(cell.left()), y1 = float(cell.top());
    const float x2 = float(cell.right()), y2 = float(cell.bottom());
    FillRoundRect(layer, x1, y1, x2, y2, CellRadius(), fill);
    if (selected)
        StrokeRoundRect(layer, x1, y1, x2, y2, CellRadius(), Palette(prAccent), kSelectedBorder);
    const float inset = float(CellSize() - Scale(kIconSize)) * 0.5f;
    DrawIcon(layer, IconChoices[index].Icon, x1 + inset, y1 + inset, float(Scale(kIconSize)),
             Palette(selected ? prAccent : prTextMuted));
}
