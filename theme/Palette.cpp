// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/Palette.h"

#include <QGuiApplication>

#include <array>

namespace {

using TTable = std::array<QRgb, kPaletteRoleCount>;

// Roles 11 and 14 (the tints) are computed from the others when the palette
// is built; their entries here are placeholders.
constexpr TTable kLight = {
    0xF6F7FB, 0xEEF0F6, 0xFFFFFF, 0xECEEF5, 0xDEE2EB, 0xFFFFFF, 0x111827, 0x60687A, 0x989FAE,
    0x5B50F0, 0x6E64FF, 0,        0xFFFFFF, 0xDC2626, 0,        0x059669, 0xD97706,
};
constexpr TTable kDark = {
    0x111318, 0x0C0E12, 0x1A1D24, 0x232730, 0x2E333F, 0x15181E, 0xEDEFF4, 0x989FAF, 0x626979,
    0x6C63FF, 0x837CFF, 0,        0xFFFFFF, 0xF86060, 0,        0x34D399, 0xFBBF24,
};

// How far the accent and danger colours move towards the page for the tints.
constexpr float kAccentSoftLight = 0.86f, kAccentSoftDark = 0.78f;
constexpr float kDangerSoftLight = 0.90f, kDangerSoftDark = 0.82f;

struct TThemeState {
    std::array<QColor, kPaletteRoleCount> Colors;
    bool Dark = false;
    bool RightToLeft = false;

    TThemeState() { Build(true); }

    void Build(bool dark) {
        Dark = dark;
        const TTable& table = dark ? kDark : kLight;
        for (int i = 0; i < kPaletteRoleCount; ++i)
            Colors[size_t(i)] = QColor(table[size_t(i)]);
        Colors[prAccentSoft] =
            Blend(Colors[prAccent], Colors[prPage], dark ? kAccentSoftDark : kAccentSoftLight);
        Colors[prDangerSoft] =
            Blend(Colors[prDanger], Colors[prPage], dark ? kDangerSoftDark : kDangerSoftLight);
    }
};

TThemeState& State() {
    static TThemeState state;
    return state;
}

} // namespace

QColor Palette(TPaletteRole role) {
    if (role < 0 || role >= kPaletteRoleCount)
        role = prPage;
    return State().Colors[size_t(role)];
}

void SetTheme(bool dark) {
    State().Build(dark);
}

bool IsDarkTheme() {
    return State().Dark;
}

bool UiRightToLeft() {
    return State().RightToLeft;
}

void SetUiRightToLeft(bool rightToLeft) {
    State().RightToLeft = rightToLeft;
    // Qt's own widgets (message boxes, file dialogs, edit boxes and their
    // context menus, layouts) follow the same direction as ours; widgets that
    // exist already are told by Qt and mirror too.
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}
