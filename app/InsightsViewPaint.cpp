// SPDX-License-Identifier: GPL-3.0-or-later
// The Insights view's painting: the shapes (ring, legend tiles, bars, lines,
// highlights and the focus ring) into the layer, which mirrors for right to
// left, then the texts on the canvas, each in its own reading direction.

#include "app/InsightsView.h"

#include "app/EmptyState.h"
#include "app/InsightsViewLayout_p.h"
#include "theme/Color.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/Text.h"
#include "theme/UiLanguage.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace insightsview;

namespace {

// Point sizes of the view's texts, turned into fonts through TTextStyle and TTextFont.
constexpr int kLinePt = 11;
constexpr int kTitlePt = 10;
constexpr int kLegendPt = 10;
constexpr int kTotalPt = 13;
constexpr int kCaptionPt = 8;
constexpr int kAxisPt = 8;
constexpr int kKeyPt = 9;

// Design pixels like the layout's, passed through Scale wherever they are used.
constexpr int kLegendIconSize = 14;
constexpr int kTileRadius = 6;
// The spokes drawn at this width reach one pixel past a grown slice, so a lit slice is cut as
// well.
constexpr int kSliceGap = 2;       // between two slices, in the page colour
// The weight Blend takes between a part's own colour and the page colour, used both for the ring's
// slices and for the bars.
constexpr float kIdleFade = 0.35f; // other slices and bars while one is pointed at
constexpr int kBarRadius = 4;
constexpr float kLineWidth = 1.5f;
constexpr int kKeySwatch = 10;
constexpr int kKeyGap = 6;
constexpr int kKeySpacing = 16;
constexpr int kTotalHalfHeight = 14;
constexpr int kCaptionHeight = 18;
constexpr int kLabelGap = 8;

constexpr QRgb kOtherColor = 0xFF9AA3AF;

// Every slice for which IsOther() holds takes kOtherColor, and any other slice keeps its own
// Color. The ring, the legend tile and a filtered view's bars all come through here, so they
// agree.
QColor SliceColor(const TInsightSlice& slice) {
    return slice.IsOther() ? QColor::fromRgba(kOtherColor) : slice.Color;
}

// The rising and falling colours of a change: more spending reads as bad,
// more income as good.
TPaletteRole ChangeRole(const TInsightChange& change, bool income) {
    // ckSame, ckNew and ckNone all fall through to the muted role, so only a real rise or fall is
    // coloured.
    if (change.Kind == ckUp)
        return income ? prSuccess : prDanger;
    if (change.Kind == ckDown)
        return income ? prDanger : prSuccess;
    return prTextMuted;
}

// One ring slice from Start clockwise through Sweep degrees.
void FillRingSlice(QPainter& layer, QPointF centre, float outer, float inner, double start,
                   double sweep, const QColor& color) {
    // QPainterPath counts angles counterclockwise from three o'clock, so kTopAngle - start turns
    // the ring's clockwise-from-twelve angle into Qt's. A slice starting at 90 on the ring becomes
    // Qt's 0, three o'clock. The negative sweep runs clockwise.
    const QRectF outerRect(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerRect(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    QPainterPath path;
    path.arcMoveTo(outerRect, kTopAngle - start);
    path.arcTo(outerRect, kTopAngle - start, -sweep);
    // The inner arc runs back counterclockwise from the slice's far end, and closeSubpath joins it
    // to the outer start, so the path outlines one sector of the annulus.
    path.arcTo(innerRect, kTopAngle - start - sweep, sweep);
    path.closeSubpath();
    layer.setPen(Qt::NoPen);
    layer.setBrush(color);
    layer.drawPath(path);
}

} // namespace

// Empty data gets only the empty state. The layout and keys are computed once and shared by both
// passes.
void TInsightsView::Paint(QPainter& canvas) {
    if (FData.Empty()) {
        PaintEmpty(canvas);
        return;
    }
    const TInsightsLayout layout = Layout();
    const TBarKeys keys = BarKeys();
    {
        // The layer starts in the parent's background so faded colours, spokes and the hole match
        // the page. It is blitted when its block ends, before the texts, so the texts lie above
        // the shapes.
        TLayer layer = NewControlLayer(ParentBackgroundColor());
        PaintShapes(layer, layout, keys);
        BlitLayer(canvas, layer);
    }
    PaintTexts(canvas, layout, keys);
}

void TInsightsView::PaintEmpty(QPainter& canvas) {
    // The callback adds the focus ring around the whole view, and only when it has focus and
    // FPlain is off.
    PaintEmptyState(*this, canvas, ikChart, FEmptyTitle, FEmptyHint, [this](QPainter& layer) {
        if (hasFocus() && !FPlain)
            StrokeFocusRing(layer, 0, 0, width(), height(), Scale(kRowRadius));
    });
    // The comparison still tells what the period before held.
    const TInsightsLayout layout = LayOutInsights(width(), height(), 0, 0);
    // A layout with no slices and no bars is used only to place the comparison line.
    DrawText(canvas, layout.Line, FData.Comparison, TTextStyle(kLinePt, prTextMuted));
}

void TInsightsView::PaintShapes(QPainter& layer, const TInsightsLayout& layout,
                                const TBarKeys& keys) const {
    // -1 stands for no part. FPlain turns off both the hover and the focus highlight.
    const int hover = FPlain ? -1 : FHover;
    const int focused = FPlain || !hasFocus() ? -1 : FFocused;
    // The legend row or bar column pointed at or focused, behind everything.
    for (int part : {hover, focused}) {
        if (part < 0)
            continue;
        // Part numbers list the slices first, then the bars: with 5 slices, part 7 is bar 2. A
        // slice past LegendRows has an empty LegendRow and gets no band.
        const QRect band = PartIsSlice(part) ? layout.LegendRow(part)
                                             : layout.BarColumn(part - int(FData.Slices.size()));
        if (band.isEmpty())
            continue;
        // The focused band's fill is inset by FocusRingRoom so it stays inside the ring, and its
        // radius shrinks by the same amount so the corners follow.
        const float inset = part == focused ? FocusRingRoom() : 0.0f;
        if (part == focused)
            StrokeFocusRing(layer, band.left(), band.top(), band.left() + band.width(),
                            band.top() + band.height(), Scale(kRowRadius));
        FillRoundRect(layer, band.left() + inset, band.top() + inset,
                      band.left() + band.width() - inset, band.top() + band.height() - inset,
                      std::max(Scale(kRowRadius) - inset, 0.0f), Palette(prSurfaceAlt));
    }
    // With focus but no focused part, the ring goes around the whole view.
    if (focused < 0 && hasFocus() && !FPlain)
        StrokeFocusRing(layer, 0, 0, width(), height(), Scale(kRowRadius));
    // The bands are drawn first, so the donut and bars paint over them.
    PaintDonut(layer, layout);
    PaintBars(layer, layout, keys);
}

void TInsightsView::PaintDonut(QPainter& layer, const TInsightsLayout& layout) const {
    const int pointed = PointedPart();
    // Only a pointed slice fades the other slices. A pointed bar leaves the ring in full colour.
    const bool anySlicePointed = pointed >= 0 && PartIsSlice(pointed);
    const QColor background = ParentBackgroundColor();
    const float outer = layout.DonutRadius;
    const float inner = layout.DonutHoleRadius();
    // A track for a ring with nothing positive in it.
    FillCircle(layer, layout.DonutCentre.x(), layout.DonutCentre.y(), outer, Palette(prSurfaceAlt));
    for (size_t k = 0; k < FRing.size(); ++k) {
        const TRingSlice& slice = FRing[k];
        // FRing's index k matches FData.Slices' index. Slices with no sweep draw nothing.
        if (slice.Sweep <= 0)
            continue;
        const bool lit = int(k) == pointed;
        QColor color = SliceColor(FData.Slices[k]);
        if (anySlicePointed && !lit)
            color = Blend(color, background, kIdleFade);
        // A lit slice grows only outward. The inner radius stays, so the hole is unchanged.
        FillRingSlice(layer, layout.DonutCentre, outer + (lit ? Scale(kDonutGrow) : 0), inner,
                      slice.Start, slice.Sweep, color);
    }
    // Gaps between slices, drawn as spokes in the page colour.
    if (FRing.size() > 1) {
        for (const TRingSlice& slice : FRing) {
            // A slice filling the whole turn has no neighbour to part from, so it gets no spoke.
            if (slice.Sweep <= 0 || slice.Sweep >= kFullTurn)
                continue;
            // Each spoke lies on a slice's start angle. y subtracts the sine because screen y
            // grows downward.
            const double radians = (kTopAngle - slice.Start) * std::numbers::pi / 180.0;
            const float reach = outer + Scale(kDonutGrow) + 1;
            StrokeLine(layer, layout.DonutCentre.x() + inner * std::cos(radians),
                       layout.DonutCentre.y() - inner * std::sin(radians),
                       layout.DonutCentre.x() + reach * std::cos(radians),
                       layout.DonutCentre.y() - reach * std::sin(radians), background,
                       Scale(kSliceGap));
        }
    }
    // The hole is filled last, covering the inner ends of the slices and spokes.
    FillCircle(layer, layout.DonutCentre.x(), layout.DonutCentre.y(), inner, background);

    // The legend's tiles.
    for (int row = 0; row < int(FData.Slices.size()); ++row) {
        const TInsightSlice& slice = FData.Slices[size_t(row)];
        const QRect band = layout.LegendRow(row);
        // LegendRow is empty for every row from LegendRows on, so the first empty band ends the
        // loop.
        if (band.isEmpty())
            break;
        const float tile = Scale(kLegendIconTile);
        // The tile sits half a label gap in from the row's start and is centred in the row's
        // height. The white icon is centred in the tile.
        const float x = band.left() + Scale(kLabelGap) / 2.0f;
        const float y = band.top() + (band.height() - tile) / 2.0f;
        FillRoundRect(layer, x, y, x + tile, y + tile, Scale(kTileRadius), SliceColor(slice));
        const float icon = Scale(kLegendIconSize);
        DrawIcon(layer, slice.Icon, x + (tile - icon) / 2.0f, y + (tile - icon) / 2.0f, icon,
                 QColor(Qt::white));
    }
}

void TInsightsView::PaintBars(QPainter& layer, const TInsightsLayout& layout,
                              const TBarKeys& keys) const {
    // Without bars nothing is drawn here, not even the key's swatches.
    if (FData.Bars.empty())
        return;
    const QColor background = ParentBackgroundColor();
    // The value range: zero always, the lowest and the highest figure drawn.
    double low = 0, high = 0;
    for (const TInsightBar& bar : FData.Bars) {
        for (TAmountSum v : {bar.Value, FData.ShowIncome ? bar.Expense : TAmountSum(0),
                             FData.ShowIncome ? bar.Balance() : TAmountSum(0)}) {
            low = std::min(low, double(v));
            high = std::max(high, double(v));
        }
    }
    if (FData.HasAverage)
        high = std::max(high, double(FData.DailyAverage));
    // Flat data would divide by zero in yOf, so the range is widened by one.
    if (high <= low)
        high = low + 1;
    const QRect plot = layout.Plot;
    auto yOf = [&](double v) {
        // high maps to the plot's top and low to its bottom. With low -30, high 80, top 100 and
        // height 110, zero lands at 100 + 110·80/110 = 180.
        return float(plot.top() + plot.height() * (high - v) / (high - low));
    };
    const float zero = yOf(0);
    StrokeLine(layer, plot.left(), zero, plot.left() + plot.width(), zero, Palette(prBorder), 1);

    const int pointed = PointedPart();
    const int pointedBar =
        pointed >= int(FData.Slices.size()) ? pointed - int(FData.Slices.size()) : -1;
    // Only a filter down to a single slice takes that slice's colour for the bars.
    const bool filtered = FData.Filtered && FData.Slices.size() == 1;
    const QColor main = FData.ShowIncome
                            ? Palette(prSuccess)
                            : (filtered ? SliceColor(FData.Slices.front()) : Palette(prAccent));
    // A bar fills kBarFill of its step, halved when income and spending share a column, and stays
    // between one pixel and kMaxBarWidth.
    const float barWidth =
        std::min(float(Scale(kMaxBarWidth)),
                 std::max(1.0f, layout.Step * kBarFill / (FData.ShowIncome ? 2.0f : 1.0f)));
    // The radius is never more than half the bar's width, and fillBar also keeps it within half
    // the bar's height.
    const float radius = std::min(float(Scale(kBarRadius)), barWidth / 2);
    auto fillBar = [&](float x, TAmountSum value, const QColor& color) {
        const float top = yOf(double(value));
        // A zero value draws no bar.
        if (value == 0)
            return;
        // Rounded at the end away from zero.
        const int square = value > 0 ? (cnBottomLeft | cnBottomRight) : (cnTopLeft | cnTopRight);
        FillRoundRectCorners(layer, x, std::min(top, zero), x + barWidth, std::max(top, zero),
                             std::min(radius, std::abs(top - zero) / 2), color, square);
    };
    std::vector<QPointF> balance;
    for (int k = 0; k < int(FData.Bars.size()); ++k) {
        const TInsightBar& bar = FData.Bars[size_t(k)];
        const float middle = plot.left() + (k + 0.5f) * layout.Step;
        const bool idle = pointedBar >= 0 && k != pointedBar;
        auto tone = [&](const QColor& color) {
            return idle ? Blend(color, background, kIdleFade) : color;
        };
        if (FData.ShowIncome) {
            // Income stands just left of the column's middle and spending just right, each one bar
            // wide.
            fillBar(middle - barWidth, bar.Value, tone(main));
            fillBar(middle, bar.Expense, tone(Palette(prDanger)));
            balance.emplace_back(middle, yOf(double(bar.Balance())));
        } else {
            fillBar(middle - barWidth / 2, bar.Value, tone(main));
        }
    }
    if (FData.ShowIncome) {
        // A polyline needs two points. The dots mark every balance, even a single one.
        if (balance.size() > 1)
            StrokePolyline(layer, balance, Palette(prText), kLineWidth);
        for (const QPointF& point : balance)
            FillCircle(layer, point.x(), point.y(), Scale(kBarRadius) * 0.75f, Palette(prText));
    }
    // A zero average would lie on the zero line, so it is not drawn.
    if (FData.HasAverage && FData.DailyAverage != 0) {
        const float y = yOf(double(FData.DailyAverage));
        StrokeLine(layer, plot.left(), y, plot.left() + plot.width(), y, Palette(prTextMuted),
                   kLineWidth);
    }
    // The key's swatches at the end of the title line.
    const QRect title = layout.TimeTitle;
    // The key is laid out from the title's right end leftward, in the keys' order. Each slot holds
    // the caption's width, a gap and the swatch, with the swatch at its left. PaintBarTexts steps
    // through the same widths to put each caption to the swatch's right, so the two must change
    // together.
    int x = title.left() + title.width();
    auto swatch = [&](const QString& caption, const QColor& color, bool line) {
        x -= WholeTextWidth(caption, TTextFont(kKeyPt)) + Scale(kKeyGap) + Scale(kKeySwatch);
        const float y = title.top() + (title.height() - Scale(kKeySwatch)) / 2.0f;
        // Keys marked as lines, the balance and the daily average, show a short stroke instead of
        // a filled square.
        if (line)
            StrokeLine(layer, x, y + Scale(kKeySwatch) / 2.0f, x + Scale(kKeySwatch),
                       y + Scale(kKeySwatch) / 2.0f, color, kLineWidth);
        else
            FillRoundRect(layer, x, y, x + Scale(kKeySwatch), y + Scale(kKeySwatch), 2, color);
        x -= Scale(kKeySpacing);
    };
    for (const TBarKey& key : keys)
        swatch(key.Caption, key.Color, key.Line);
}

// The texts go straight onto the canvas after the layer, each in its own reading direction.
void TInsightsView::PaintTexts(QPainter& canvas, const TInsightsLayout& layout,
                               const TBarKeys& keys) const {
    DrawText(canvas, layout.Line, FData.Comparison, TTextStyle(kLinePt, prText).Bold());
    DrawText(canvas, layout.CategoryTitle, UiText(sByCategory),
             TTextStyle(kTitlePt, prTextMuted).Bold());
    DrawText(canvas, layout.TimeTitle, UiText(sOverTime), TTextStyle(kTitlePt, prTextMuted).Bold());

    // The total in the ring's middle; the ring is round, so it needs no mirroring.
    const int cx = int(layout.DonutCentre.x()), cy = int(layout.DonutCentre.y());
    const int hole = int(layout.DonutHoleRadius());
    // A small ring (a short window) takes the total in a smaller size, or
    // leaves it to the cards above when even that does not fit.
    const QString total = Money(FData.Total);
    // FittingSizePt is given the hole's diameter and kCaptionPt. The result is measured again
    // below, and the total and its caption are skipped when even that size is wider than the hole.
    const int totalPt =
        FittingSizePt(total, TTextStyle(kTotalPt, prText).Bold().Font(), 2 * hole, kCaptionPt);
    // LeftToRightRun keeps the amount's digits and signs in left-to-right order in a right-to-left
    // interface.
    const TTextStyle totalStyle = TTextStyle(totalPt, prText).Bold().LeftToRightRun();
    if (WholeTextWidth(total, totalStyle.Font()) <= 2 * hole) {
        // The total sits above the centre and its caption below it. Both are lifted by half the
        // caption's height, so the pair is centred on cy.
        DrawText(canvas,
                 QRect(cx - hole, cy - Scale(kTotalHalfHeight) - Scale(kCaptionHeight) / 2,
                       2 * hole, 2 * Scale(kTotalHalfHeight)),
                 total, totalStyle, Qt::AlignCenter);
        DrawText(canvas,
                 QRect(cx - hole, cy + Scale(kTotalHalfHeight) - Scale(kCaptionHeight) / 2,
                       2 * hole, Scale(kCaptionHeight)),
                 UiText(FData.ShowIncome ? sTotalIncome : sTotalSpent),
                 TTextStyle(kCaptionPt, prTextMuted), Qt::AlignCenter);
    }
    PaintLegendTexts(canvas, layout);
    PaintBarTexts(canvas, layout, keys);
}

void TInsightsView::PaintLegendTexts(QPainter& canvas, const TInsightsLayout& layout) const {
    for (int row = 0; row < int(FData.Slices.size()); ++row) {
        const TInsightSlice& slice = FData.Slices[size_t(row)];
        const QRect band = layout.LegendRow(row);
        if (band.isEmpty())
            break;
        // The columns are cut from the row's right end: change, share and amount, each a fixed
        // width. The name takes what is left after kLegendNameLeft. With a band at left 300 and
        // width 620 at scale 1, this gives right 912, change 828, share 744, amount 614 and
        // nameLeft 332, leaving 282 for the name.
        const int right = band.left() + band.width() - Scale(kLabelGap);
        const int change = right - Scale(kLegendChangeWidth);
        const int share = change - Scale(kLegendShareWidth);
        const int amount = share - Scale(kLegendAmountWidth);
        const int nameLeft = band.left() + Scale(kLegendNameLeft);
        // A budget goes at the end of the name's room, whole, and the name
        // is cut before it; where both cannot fit, the name alone shows.
        int nameRight = amount;
        if (const QString budget = BudgetText(slice); !budget.isEmpty()) {
            const TTextStyle budgetStyle(kLegendPt, prTextMuted);
            const int width = WholeTextWidth(budget, budgetStyle.Font());
            // The budget shows only when it, a gap and kLegendMinNameWidth fit in the name's room.
            // Otherwise the name keeps all of it.
            if (width + Scale(kLabelGap) + Scale(kLegendMinNameWidth) <= amount - nameLeft) {
                nameRight = amount - width - Scale(kLabelGap);
                DrawText(canvas, QRect(nameRight, band.top(), width, band.height()), budget,
                         budgetStyle, Qt::AlignRight | Qt::AlignVCenter);
            }
        }
        // The name is laid out in its own text's direction, in at least one pixel.
        DrawText(canvas,
                 QRect(nameLeft, band.top(), std::max(nameRight - nameLeft, 1), band.height()),
                 slice.Name, TTextStyle(kLegendPt, prText).OwnDirection());
        DrawText(canvas, QRect(amount, band.top(), Scale(kLegendAmountWidth), band.height()),
                 Money(slice.Sum), TTextStyle(kLegendPt, prText).Bold().LeftToRightRun(),
                 Qt::AlignRight | Qt::AlignVCenter);
        DrawText(canvas, QRect(share, band.top(), Scale(kLegendShareWidth), band.height()),
                 QString::fromStdString(TrFmt(sPercent, slice.Share)),
                 TTextStyle(kLegendPt, prTextMuted).LeftToRightRun(),
                 Qt::AlignRight | Qt::AlignVCenter);
        // On a lit row's fill the danger colour is only promised as a
        // boundary (high contrast): the arrow still tells the way.
        const bool lit = !FPlain && (row == FHover || (row == FFocused && hasFocus()));
        TPaletteRole role = ChangeRole(slice.Change, FData.ShowIncome);
        if (lit && role == prDanger)
            role = prText;
        DrawText(canvas, QRect(change, band.top(), Scale(kLegendChangeWidth), band.height()),
                 ChangeText(slice.Change), TTextStyle(kLegendPt, role),
                 Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TInsightsView::PaintBarTexts(QPainter& canvas, const TInsightsLayout& layout,
                                  const TBarKeys& keys) const {
    if (FData.Bars.empty())
        return;
    // Every k-th label, k as small as lets the widest fit its columns.
    int widest = 1;
    for (const TInsightBar& bar : FData.Bars)
        widest = std::max(widest, WholeTextWidth(bar.Label, TTextFont(kAxisPt)));
    const int every =
        std::max(1, int(std::ceil((widest + Scale(kLabelGap)) / std::max(layout.Step, 1.0f))));
    for (int k = 0; k < int(FData.Bars.size()); k += every) {
        const QRect column = layout.BarColumn(k);
        const int middle = column.left() + column.width() / 2;
        // A label's box is at least as wide as the widest label and is centred on its column, so
        // it may reach into neighbouring columns that carry no label.
        const int half = std::max(widest, column.width()) / 2 + Scale(kLabelGap) / 2;
        DrawText(canvas, QRect(middle - half, layout.Axis.top(), 2 * half, layout.Axis.height()),
                 FData.Bars[size_t(k)].Label, TTextStyle(kAxisPt, prTextMuted), Qt::AlignCenter);
    }
    // The key's captions after their swatches.
    const QRect title = layout.TimeTitle;
    int x = title.left() + title.width();
    for (const TBarKey& key : keys) {
        const int width = WholeTextWidth(key.Caption, TTextFont(kKeyPt));
        x -= width;
        DrawText(canvas, QRect(x, title.top(), width, title.height()), key.Caption,
                 TTextStyle(kKeyPt, prTextMuted), Qt::AlignLeft | Qt::AlignVCenter);
        // This step equals the swatch pass's slot plus spacing, which keeps each caption just
        // right of its swatch.
        x -= Scale(kKeyGap) + Scale(kKeySwatch) + Scale(kKeySpacing);
    }
}

// The first key is drawn rightmost. With income shown there are three keys: income, spent and the
// balance line. Otherwise there is a daily-average line key with its amount when HasAverage is
// set, and no key at all when it is not.
TInsightsView::TBarKeys TInsightsView::BarKeys() const {
    TBarKeys keys;
    if (FData.ShowIncome) {
        keys.push_back({UiText(sIncomeShort), Palette(prSuccess), false});
        keys.push_back({UiText(sSpentShort), Palette(prDanger), false});
        keys.push_back({UiText(sBalance), Palette(prText), true});
    } else if (FData.HasAverage) {
        keys.push_back({UiText(sDailyAverage) + QStringLiteral(" ") +
                            SumMoneyPiece(FData.DailyAverage, FCurrency),
                        Palette(prTextMuted), true});
    }
    return keys;
}
