// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the Insights view puts its parts, left to right in design pixels
// scaled at use, shared by its behaviour (hit tests, keys, accessible rects)
// and its painting. Private to the view's own files.

#include "lang/Language.h"
#include "theme/Scale.h"
#include "view/Insights.h"

#include <QPointF>
#include <QRect>

#include <QString>

#include <algorithm>
#include <vector>

namespace insightsview {

constexpr int kSide = 16;
constexpr int kLineHeight = 34;
constexpr int kTitleHeight = 26;
constexpr int kSectionGap = 10;
constexpr int kDonutMaxRadius = 104;
constexpr int kDonutMinRadius = 40;
constexpr float kDonutHole = 0.62f; // the inner radius against the outer
constexpr int kDonutGrow = 6;       // a hovered or focused slice stands out
constexpr int kLegendGap = 36;      // between the donut and the legend
constexpr int kLegendRowHeight = 28;
constexpr int kLegendMinRowHeight = 20; // where room is short
constexpr int kLegendMaxWidth = 620;
constexpr int kLegendIconTile = 22;
constexpr int kLegendNameLeft = 32;
constexpr int kLegendAmountWidth = 130;
// The least room a legend name keeps before a budget may stand beside it.
constexpr int kLegendMinNameWidth = 40;
constexpr int kLegendShareWidth = 84;
constexpr int kLegendChangeWidth = 84;
constexpr int kAxisHeight = 22;
constexpr int kPlotTopRoom = 18;     // the top value's label
constexpr int kMinPlotHeight = 90;   // what the legend leaves to the bars
constexpr int kLeastPlotHeight = 24; // in a window too short for that
constexpr float kBarFill = 0.7f;     // of a step's width
constexpr int kMaxBarWidth = 48;
constexpr int kRowRadius = 8;

struct TInsightsLayout {
    QRect Line;
    QRect CategoryTitle;
    QPointF DonutCentre;
    float DonutRadius = 0; // the outer edge, before a slice grows
    QRect Legend;          // the legend's rows from its top
    QRect TimeTitle;
    QRect Plot;         // the bars, from their zero or lowest value to the highest
    QRect Axis;         // the step labels under the plot
    float Step = 0;     // the width of one bar's column
    int RowHeight = 0;  // of a legend row
    int LegendRows = 0; // the rows there is room for; the ring shows every slice

    float DonutHoleRadius() const { return DonutRadius * kDonutHole; }

    QRect LegendRow(int row) const {
        if (row >= LegendRows)
            return QRect();
        return QRect(Legend.left(), Legend.top() + row * RowHeight, Legend.width(), RowHeight);
    }
    // The column of bar I of the plot, from the title down to the labels.
    QRect BarColumn(int bar) const {
        const int left = Plot.left() + int(bar * Step);
        const int right = Plot.left() + int((bar + 1) * Step);
        return QRect(left, Plot.top() - Scale(kPlotTopRoom), std::max(right - left, 1),
                     Axis.bottom() - Plot.top() + Scale(kPlotTopRoom) + 1);
    }
};

// Lays the view out for its size and the number of slices and bars.
inline TInsightsLayout LayOutInsights(int width, int height, int slices, int bars) {
    TInsightsLayout layout;
    const int side = Scale(kSide);
    const int inner = std::max(width - 2 * side, 1);
    layout.Line = QRect(side, 0, inner, Scale(kLineHeight));
    int top = layout.Line.bottom() + 1 + Scale(kSectionGap);

    // By category takes what its legend needs, as far as the bars keep
    // their least height; the legend's rows close up where that is short.
    const int rows = std::max(slices, 1);
    const int rest = std::max(height - top, 1);
    const int forBars = 2 * Scale(kTitleHeight) + Scale(kPlotTopRoom) + Scale(kMinPlotHeight) +
                        Scale(kAxisHeight) + 2 * Scale(kSectionGap);
    const int wanted = std::max(rows * Scale(kLegendRowHeight),
                                2 * Scale(kDonutMaxRadius) + 2 * Scale(kDonutGrow));
    const int category = std::clamp(rest - forBars, 2 * Scale(kDonutMinRadius), wanted);
    layout.RowHeight =
        std::clamp(category / rows, Scale(kLegendMinRowHeight), Scale(kLegendRowHeight));
    // A window too short for every row (the least size with many
    // categories) keeps the largest slices' rows.
    layout.LegendRows = std::min(slices, std::max(category / layout.RowHeight, 1));
    const int legendHeight = std::min(rows, std::max(layout.LegendRows, 1)) * layout.RowHeight;
    layout.CategoryTitle = QRect(side, top, inner, Scale(kTitleHeight));
    top += Scale(kTitleHeight);
    const float radius = std::clamp(category / 2.0f - Scale(kDonutGrow),
                                    float(Scale(kDonutMinRadius)), float(Scale(kDonutMaxRadius)));
    layout.DonutRadius = radius;
    layout.DonutCentre = QPointF(side + Scale(kDonutGrow) + radius, top + category / 2.0f);
    const int legendLeft = side + 2 * Scale(kDonutGrow) + int(2 * radius) + Scale(kLegendGap);
    const int legendWidth = std::clamp(width - side - legendLeft, 1, Scale(kLegendMaxWidth));
    layout.Legend = QRect(legendLeft, top + std::max((category - legendHeight) / 2, 0), legendWidth,
                          legendHeight);
    top += category + Scale(kSectionGap);

    layout.TimeTitle = QRect(side, top, inner, Scale(kTitleHeight));
    top += Scale(kTitleHeight) + Scale(kPlotTopRoom);
    // The least height was kept free above, unless the window is shorter still.
    const int plotHeight =
        std::max(height - top - Scale(kAxisHeight) - Scale(kSectionGap), Scale(kLeastPlotHeight));
    layout.Plot = QRect(side, top, inner, plotHeight);
    layout.Axis = QRect(side, top + plotHeight, inner, Scale(kAxisHeight));
    layout.Step = bars > 0 ? float(inner) / float(bars) : 0.0f;
    return layout;
}

// The ring's angles, in degrees clockwise from twelve o'clock, where the
// first slice starts.
constexpr double kFullTurn = 360.0;
constexpr double kTopAngle = 90.0; // twelve o'clock, as QPainterPath counts

// Where a slice of the ring starts and how far it reaches.
struct TRingSlice {
    double Start = 0;
    double Sweep = 0; // 0 for a slice with nothing positive
};

// Each slice's part of the turn: its positive sum against all the positive
// sums (the rounded shares would leave gaps or overlaps).
inline std::vector<TRingSlice> RingSlices(const TInsights& insights) {
    double total = 0;
    for (const TInsightSlice& slice : insights.Slices)
        total += slice.Sum > 0 ? double(slice.Sum) : 0.0;
    std::vector<TRingSlice> ring;
    ring.reserve(insights.Slices.size());
    double start = 0;
    for (const TInsightSlice& slice : insights.Slices) {
        const double fraction = total > 0 && slice.Sum > 0 ? double(slice.Sum) / total : 0.0;
        ring.push_back({start, kFullTurn * fraction});
        start += ring.back().Sweep;
    }
    return ring;
}

// The change in words, as a tooltip and a screen reader give it.
inline QString ChangeDescription(const TInsightChange& change) {
    switch (change.Kind) {
    case ckUp:
        return QString::fromStdString(TrFmt(sChangeUp, change.Percent));
    case ckDown:
        return QString::fromStdString(TrFmt(sChangeDown, change.Percent));
    case ckSame:
    case ckNew:
        return ChangeText(change);
    case ckNone:
        break;
    }
    return QString();
}

} // namespace insightsview
