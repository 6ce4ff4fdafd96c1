// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/Palette.h"

#include "theme/StockPalette.h"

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

// The high-contrast pair gives every text role at least 4.5:1 on every fill
// it is drawn on (page, sidebar, surface, surface-alt, input, accent-soft;
// on-accent on accent, its hover and danger) and every control boundary
// (borders, off tracks, chip and tab fills, selected fills, the focus ring)
// at least 3:1 against the surfaces around it. Chips sit on the page at 3:1
// and carry text at 4.5:1, which leaves little room for the text roles: all
// three are near black (near white in dark), told apart by weight and place
// more than by colour. The tints are chosen here, not blended: a blend
// towards the page would fall below those ratios.
constexpr TTable kLightHighContrast = {
    0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x909097, 0x6B6F7A, 0xFFFFFF, 0x000000, 0x1A1C22, 0x22242B,
    0x180E80, 0x2B1CA8, 0x8D86DA, 0xFFFFFF, 0x7A0000, 0xFFE0E0, 0x002D0C, 0x8A5300,
};
// On-accent is black here: an accent light enough to read on black needs
// dark text on its fills.
constexpr TTable kDarkHighContrast = {
    0x000000, 0x0A0A0C, 0x0E0E11, 0x62626C, 0x80848F, 0x000000, 0xFFFFFF, 0xEFEFF3, 0xE6E6EC,
    0xE2DFFF, 0xEEEDFF, 0x615B9E, 0x000000, 0xFFB0B0, 0x3A0A0A, 0xB8F5C8, 0xF5B83D,
};

// How far the accent and danger colours move towards the page for the tints.
constexpr float kAccentSoftLight = 0.86f, kAccentSoftDark = 0.78f;
constexpr float kDangerSoftLight = 0.90f, kDangerSoftDark = 0.82f;

struct TThemeState {
    std::array<QColor, kPaletteRoleCount> Colors;
    bool Dark = false;
    bool HighContrast = false;
    bool RightToLeft = false;

    TThemeState() { Build(true, false); }

    void Build(bool dark, bool highContrast) {
        Dark = dark;
        HighContrast = highContrast;
        const TTable& table = highContrast ? (dark ? kDarkHighContrast : kLightHighContrast)
                                           : (dark ? kDark : kLight);
        for (int i = 0; i < kPaletteRoleCount; ++i)
            Colors[size_t(i)] = QColor(table[size_t(i)]);
        if (highContrast)
            return;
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
    State().Build(dark, State().HighContrast);
    ApplyStockPalette();
}

bool IsDarkTheme() {
    return State().Dark;
}

void SetHighContrast(bool highContrast) {
    State().Build(State().Dark, highContrast);
    ApplyStockPalette();
}

bool IsHighContrast() {
    return State().HighContrast;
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
