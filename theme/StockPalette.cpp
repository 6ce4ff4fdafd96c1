// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/StockPalette.h"

#include "theme/Palette.h"
#include "theme/StockStyle.h"

#include <QApplication>
#include <QToolTip>

namespace {

struct TRoleMap {
    QPalette::ColorRole Qt;
    TPaletteRole Ours;
};

// Menus paint their panel from Base and their items' text from Text, item
// views and edit boxes too; buttons and scroll bar handles from Button;
// frames and grooves from the shades.
constexpr TRoleMap kRoleMap[] = {
    {QPalette::Window, prPage},
    {QPalette::WindowText, prText},
    {QPalette::Base, prInput},
    {QPalette::AlternateBase, prSurface},
    {QPalette::ToolTipBase, prSurface},
    {QPalette::ToolTipText, prText},
    {QPalette::PlaceholderText, prTextFaint},
    {QPalette::Text, prText},
    {QPalette::Button, prSurfaceAlt},
    {QPalette::ButtonText, prText},
    {QPalette::BrightText, prOnAccent},
    {QPalette::Light, prSurface},
    {QPalette::Midlight, prSurfaceAlt},
    {QPalette::Mid, prBorder},
    {QPalette::Dark, prBorder},
    {QPalette::Shadow, prBorder},
    // The selection, in edit boxes, lists and menus alike: the primary
    // button's colours.
    {QPalette::Highlight, prAccent},
    {QPalette::HighlightedText, prOnAccent},
    {QPalette::Link, prAccent},
    {QPalette::LinkVisited, prAccent},
};

constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::Text,
                                              QPalette::ButtonText};

} // namespace

QPalette StockPalette() {
    QPalette palette;
    for (const TRoleMap& map : kRoleMap)
        palette.setColor(map.Qt, Palette(map.Ours));
    for (const QPalette::ColorRole role : kTextRoles)
        palette.setColor(QPalette::Disabled, role, Palette(prTextFaint));
    return palette;
}

void ApplyStockPalette() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // Before the palette: a new style may reset the palette to its own.
    if (!qobject_cast<TStockStyle*>(QApplication::style()))
        QApplication::setStyle(new TStockStyle);
    const QPalette palette = StockPalette();
    QToolTip::setPalette(palette);
    if (QApplication::palette() == palette)
        return;
    // Also drops the palettes a platform theme gave single classes (menus,
    // edit boxes, item views), which would win over the application's.
    QApplication::setPalette(palette);
    // Qt tells a window through its platform window, which a window never
    // shown yet does not have: the category menu, built with the main
    // window and first opened after a switch, would keep the old colours.
    QEvent change(QEvent::ApplicationPaletteChange);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->windowHandle())
            QCoreApplication::sendEvent(window, &change);
}
