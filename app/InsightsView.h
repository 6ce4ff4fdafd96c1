// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TInsightsView: the Insights content of the main view, drawn in place of
// the entry list. At the top the comparison with the period before as one
// line of text; below it "By category", a donut of the slices with the total
// in its middle and a legend row per slice (icon, name, amount, share,
// change); at the bottom "Over time", a bar per step with the daily average
// as a line, or on the Incomes tab income and spending side by side with the
// balance. With nothing in the slice it shows the list's empty state.
//
// The slices and bars are its parts: hovered they show their exact figures
// in a tooltip, clicked (or Enter on the focused one) they raise
// OnSliceActivated and OnBarActivated; the arrows move between them, and
// each is an accessible child. The view changes no data itself. It lays
// itself out left to right and mirrors for right to left like every
// control: the time axis runs from the right there.

#include "controls/ThemedControl.h"
#include "view/Insights.h"

#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>
#include <vector>

// A slice's category filter key (empty for Other categories).
using TSliceEvent = std::function<void(QObject* sender, const std::string& key)>;
// The first day of the bar's step and the step.
using TBarEvent = std::function<void(QObject* sender, const TDate& first, TInsightStep step)>;

namespace insightsview {
struct TInsightsLayout;
struct TRingSlice;
} // namespace insightsview

class TInsightsView : public TThemedControl {
    Q_OBJECT

public:
    explicit TInsightsView(QWidget* parent = nullptr);
    ~TInsightsView() override;

    TSliceEvent OnSliceActivated;
    TBarEvent OnBarActivated;
    // "Save as PNG..." of the context menu.
    TNotifyEvent OnSavePicture;

    // The figures to show, the empty state's texts and the currency of
    // every amount. Keeps the focused part where it still exists.
    void SetData(TInsights insights, const QString& emptyTitle, const QString& emptyHint,
                 const std::string& currency);
    const TInsights& Data() const { return FData; }
    QString EmptyTitle() const { return FEmptyTitle; }
    QString EmptyHint() const { return FEmptyHint; }

    // The parts: the slices first, then the bars.
    int PartCount() const;
    bool PartIsSlice(int part) const { return part < int(FData.Slices.size()); }
    // The focused part, -1 for none; the arrows move it.
    int FocusedPart() const { return FFocused; }
    void SetFocusedPart(int part);
    int HoverPart() const { return FHover; }
    // What a click on the part does.
    void ActivatePart(int part);
    // The part under a point of the control (its own coordinates, as the
    // mouse gives them), or -1.
    int PartAt(QPoint pos) const;
    // The part's band in the control's own coordinates (mirrored in right to
    // left): the legend row of a slice, the column of a bar.
    QRect PartRect(int part) const;
    // The name a screen reader says: "Food, €120.00, 35% of the total",
    // "March 2025, €1,234.56".
    QString PartName(int part) const;
    // The exact figures of the hovered part.
    QString PartToolTip(int part) const;

    // The view as a picture at a device pixel ratio, without hover or focus.
    QImage Picture(qreal ratio);
    QMenu* ContextMenu() const { return FMenu; }

    QAccessible::Role AccessibleRole() const override { return QAccessible::Chart; }
    QString AccessibleText() const override;

protected:
    void Paint(QPainter& canvas) override;

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // One entry of the bars' key: a swatch (or a line) and its caption.
    struct TBarKey {
        QString Caption;
        QColor Color;
        bool Line = false;
    };
    using TBarKeys = std::vector<TBarKey>;
    TBarKeys BarKeys() const;
    using TLayout = insightsview::TInsightsLayout;

    // Where everything goes at the control's size.
    TLayout Layout() const;
    // The part hovered, else the focused one while the view has the focus;
    // -1 for none and while painting a picture.
    int PointedPart() const;

    QString Money(TAmountSum sum) const;
    // What is left of a slice's budget, or how far it is over ("of €400.00 ·
    // €280.00 left"); empty when it has none.
    QString BudgetText(const TInsightSlice& slice) const;
    QString SignedMoney(TAmountSum sum) const;
    void SetHover(int part);
    void PaintEmpty(QPainter& canvas);
    // One paint lays the view out and words the bars' key once for all its parts.
    void PaintShapes(QPainter& layer, const TLayout& layout, const TBarKeys& keys) const;
    void PaintTexts(QPainter& canvas, const TLayout& layout, const TBarKeys& keys) const;
    void PaintDonut(QPainter& layer, const TLayout& layout) const;
    void PaintBars(QPainter& layer, const TLayout& layout, const TBarKeys& keys) const;
    void PaintLegendTexts(QPainter& canvas, const TLayout& layout) const;
    void PaintBarTexts(QPainter& canvas, const TLayout& layout, const TBarKeys& keys) const;

    TInsights FData;
    std::vector<insightsview::TRingSlice> FRing; // a start and sweep per slice of FData
    QString FEmptyTitle;
    QString FEmptyHint;
    std::string FCurrency;
    int FFocused = -1;
    int FHover = -1;
    bool FPlain = false; // painting a picture: no hover, no focus
    QPointer<QMenu> FMenu;
};
