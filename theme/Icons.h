// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon set: 55 line icons on a 24 x 24 design grid, drawn as
// vectors at any size in one colour with one stroke width. No image files
// ship with the program. Nineteen of the icons form the category icon set,
// which categories store by name ("food", "coffee", ...).

#include <array>
#include <cstdint>
#include <string_view>

#include <QColor>

class QPainter;

// Icon numbers; ikNone (0) draws nothing.
enum TIconKind : int {
    ikNone = 0,
    ikPlus,
    ikSearch,
    ikCopy,
    ikEye,
    ikEyeOff,
    ikLock,
    ikUnlock,
    ikTrash,
    ikEdit,
    ikExternal,
    ikKey,
    ikTag,
    ikGrid,
    ikContrast,
    ikRefresh,
    ikCheck,
    ikClose,
    ikUser,
    ikShield,
    ikFolder,
    ikMore,
    ikGlobe,
    ikDocument,
    ikInbox,
    ikMail,
    ikCard,
    ikBank,
    ikCart,
    ikServer,
    ikCode,
    ikTerminal,
    ikWifi,
    ikPhone,
    ikHome,
    ikBriefcase,
    ikStar,
    ikGear,
    ikFood,
    ikCoffee,
    ikBag,
    ikCar,
    ikPlane,
    ikBolt,
    ikHeart,
    ikFilm,
    ikGift,
    ikBook,
    ikCalendar,
    ikWallet,
    ikLogout,
    ikDownload,
    ikChevronLeft,
    ikChevronRight,
    ikChart,
    ikTrend,
};

inline constexpr int kLastIconKind = ikTrend;

// Whether Icon shows a direction of reading or of motion along the line. A
// right-to-left layer mirrors everything drawn into it; DrawIcon lets it
// mirror these icons (back and forward swap, the way out leaves on the other
// side, text lines end on the left, time runs leftwards), but draws every
// other icon the way it looks left to right: a tick, a magnifier, a key or a
// cart mirrored is not a right-to-left version of itself, just a wrong one.
constexpr bool IconHasDirection(TIconKind icon) {
    switch (icon) {
    case ikExternal:     // an arrow leaving its box towards the end of the line
    case ikDocument:     // lines of text, the last one stopping short of the end
    case ikLogout:       // an arrow leaving through the door, forwards
    case ikChevronLeft:  // back
    case ikChevronRight: // forward
    case ikTrend:        // a line rising as time runs on, in the reading direction
        return true;
    default:
        return false;
    }
}

// Draws icon Icon into a drawing layer (theme/Layer.h; any QPainter works) so
// that its design grid fills the square (X, Y) to (X + Size, Y + Size) in edge
// coordinates, in Color made opaque. Icon 0 or a number outside 1..55 draws
// nothing. The painter's pen, brush and hints are restored afterwards. When the
// painter mirrors horizontally (a right-to-left layer), an icon without a
// direction (IconHasDirection) is flipped back about its own square, so only
// its place is mirrored, not the picture.
void DrawIcon(QPainter& layer, TIconKind icon, float x, float y, float size, const QColor& color);

// The stroke width of every icon drawn at Size, in device pixels.
float IconPenWidth(float size);

// One row of the category icon set.
struct TIconChoice {
    TIconKind Icon;
    std::string_view Name; // as stored in category records
};

// The category icon set in the order the icon picker offers it.
inline constexpr std::array<TIconChoice, 19> IconChoices = {{
    {ikFood, "food"},     {ikCoffee, "coffee"},  {ikCart, "cart"},      {ikBag, "shopping"},
    {ikCar, "car"},       {ikPlane, "travel"},   {ikHome, "home"},      {ikBolt, "bills"},
    {ikWifi, "internet"}, {ikPhone, "phone"},    {ikHeart, "health"},   {ikFilm, "entertainment"},
    {ikGift, "gift"},     {ikBook, "education"}, {ikBriefcase, "work"}, {ikCard, "card"},
    {ikStar, "star"},     {ikTag, "other"},      {ikTrend, "trend"},
}};

// The icon of the first row of IconChoices whose name equals Name with ASCII
// letter case ignored; ikNone for an empty or unknown name.
TIconKind IconByName(std::string_view name);
