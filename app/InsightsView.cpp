// SPDX-License-Identifier: GPL-3.0-or-later
// The Insights view's behaviour: its parts, hit tests, hover and tooltips,
// the keys, the context menu and the picture.

#include "app/InsightsView.h"

#include "app/InsightsViewAccessible_p.h"
#include "app/InsightsViewLayout_p.h"
#include "controls/AccessibleRows.h"
#include "lang/Language.h"
#include "theme/Text.h"
#include "theme/UiLanguage.h"
#include "view/PeriodBudget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include <cmath>
#include <numbers>

using namespace insightsview;

namespace {

QString Qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TInsightsView::TInsightsView(QWidget* parent) : TThemedControl(parent) {
    InstallInsightsViewAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking lets moves without a pressed button reach mouseMoveEvent, which drives the
    // hover.
    setMouseTracking(true);
    FMenu = new QMenu(this);
    FMenu->setObjectName(QStringLiteral("insightsMenu"));
    // The menu has the view as its Qt parent, so it is deleted with it; the action forwards only
    // when OnSavePicture is set.
    connect(FMenu->addAction(UiText(sSaveAsPng)), &QAction::triggered, this, [this] {
        if (OnSavePicture)
            OnSavePicture(this);
    });
}

TInsightsView::~TInsightsView() = default;

void TInsightsView::SetData(TInsights insights, const QString& emptyTitle, const QString& emptyHint,
                            const std::string& currency) {
    FData = std::move(insights);
    // The ring's starts and sweeps are worked out once per data set and reused by every hit test.
    FRing = RingSlices(FData);
    FEmptyTitle = emptyTitle;
    FEmptyHint = emptyHint;
    FCurrency = currency;
    // Keeps the focus in range; when the new data has no parts it becomes -1.
    if (FFocused >= PartCount())
        FFocused = PartCount() - 1;
    // Part numbers may stand for other parts in the new data, so the hover is cleared until the
    // mouse moves again.
    FHover = -1;
    NotifyAccessibleNameChanged();
    update();
}

int TInsightsView::PartCount() const {
    if (FData.Empty())
        return 0;
    return int(FData.Slices.size() + FData.Bars.size());
}

void TInsightsView::SetFocusedPart(int part) {
    // PartCount() is never negative, so the bounds never cross; with no parts the only value left
    // is -1.
    part = std::clamp(part, -1, PartCount() - 1);
    if (part == FFocused)
        return;
    const int old = FFocused;
    FFocused = part;
    NotifyAccessibleRowSelection(this, old, part);
    update();
}

void TInsightsView::ActivatePart(int part) {
    if (part < 0 || part >= PartCount())
        return;
    if (PartIsSlice(part)) {
        const TInsightSlice& slice = FData.Slices[size_t(part)];
        // A slice for which IsOther() holds raises nothing.
        if (!slice.IsOther() && OnSliceActivated)
            OnSliceActivated(this, slice.Key);
        return;
    }
    // Bars are numbered after the slices: with 4 slices, part 6 is bar 2.
    const TInsightBar& bar = FData.Bars[size_t(part) - FData.Slices.size()];
    if (OnBarActivated)
        OnBarActivated(this, bar.First, FData.Step);
}

int TInsightsView::PartAt(QPoint pos) const {
    if (PartCount() == 0)
        return -1;
    const TInsightsLayout layout = Layout();
    // The layout is worked out left to right (PartRect mirrors its bands out of it), so the point
    // is brought into the same coordinates first.
    const QPoint at(MirrorX(pos.x()), pos.y());
    for (int row = 0; row < int(FData.Slices.size()); ++row)
        if (layout.LegendRow(row).contains(at))
            return row;
    // The ring, by the angle from twelve o'clock, clockwise as drawn.
    const double dx = at.x() - layout.DonutCentre.x();
    const double dy = at.y() - layout.DonutCentre.y();
    const double distance = std::hypot(dx, dy);
    // The band runs from the hole's edge out to DonutRadius plus kDonutGrow; a point in the hole
    // hits no slice.
    if (distance >= layout.DonutHoleRadius() &&
        distance <= layout.DonutRadius + Scale(kDonutGrow)) {
        // Screen y grows downward, so atan2(-dy, dx) is the counter-clockwise angle from three
        // o'clock; subtracting it from kTopAngle makes it clockwise from the top. Adding a full
        // turn before fmod lifts a negative angle, since fmod keeps the sign of its first operand.
        double angle = kTopAngle - std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
        angle = std::fmod(angle + kFullTurn, kFullTurn);
        for (size_t k = 0; k < FRing.size(); ++k) {
            const TRingSlice& slice = FRing[k];
            // FRing has one entry per slice, so its index is the part number; a slice with no
            // sweep covers no angle.
            if (slice.Sweep > 0 && angle >= slice.Start && angle < slice.Start + slice.Sweep)
                return int(k);
        }
    }
    for (int bar = 0; bar < int(FData.Bars.size()); ++bar)
        if (layout.BarColumn(bar).contains(at))
            return int(FData.Slices.size()) + bar;
    return -1;
}

QRect TInsightsView::PartRect(int part) const {
    if (part < 0 || part >= PartCount())
        return QRect();
    const TInsightsLayout layout = Layout();
    QRect rect = PartIsSlice(part) ? layout.LegendRow(part)
                                   : layout.BarColumn(part - int(FData.Slices.size()));
    if (rect.isEmpty()) {
        // A slice whose row found no room: the ring.
        const int reach = int(layout.DonutRadius) + Scale(kDonutGrow);
        rect = QRect(int(layout.DonutCentre.x()) - reach, int(layout.DonutCentre.y()) - reach,
                     2 * reach, 2 * reach);
    }
    if (UiRightToLeft())
        rect.moveLeft(width() - rect.left() - rect.width());
    return rect;
}

TInsightsLayout TInsightsView::Layout() const {
    return LayOutInsights(width(), height(), int(FData.Slices.size()), int(FData.Bars.size()));
}

int TInsightsView::PointedPart() const {
    if (FPlain)
        return -1;
    // The hover wins over the focus, and the focus counts only while the view has the keyboard
    // focus.
    return FHover >= 0 ? FHover : (hasFocus() ? FFocused : -1);
}

QString TInsightsView::Money(TAmountSum sum) const {
    return SumMoneyText(sum, FCurrency);
}

QString TInsightsView::BudgetText(const TInsightSlice& slice) const {
    return slice.Budget > 0 ? BudgetLeftText(slice.Sum, slice.Budget, FCurrency) : QString();
}

QString TInsightsView::SignedMoney(TAmountSum sum) const {
    return SignedSumMoneyText(sum, FCurrency);
}

QString TInsightsView::PartName(int part) const {
    if (part < 0 || part >= PartCount())
        return QString();
    auto money = [this](TAmountSum sum) { return SumMoneyPiece(sum, FCurrency).toStdString(); };
    if (PartIsSlice(part)) {
        const TInsightSlice& slice = FData.Slices[size_t(part)];
        const QString name =
            Qs(TrFmt(sInsightsSliceName, IsolatedPiece(slice.Name, trOwn).toStdString(),
                     money(slice.Sum), TrFmt(sShareOfTotal, slice.Share)));
        const QString budget = BudgetText(slice);
        return budget.isEmpty() ? name : name + QStringLiteral(", ") + budget;
    }
    const TInsightBar& bar = FData.Bars[size_t(part) - FData.Slices.size()];
    // With ShowIncome a bar names its value, its expense and its signed balance; otherwise it
    // names only its value.
    if (FData.ShowIncome)
        return Qs(TrFmt(sInsightsIncomeBar, bar.Name.toStdString(), money(bar.Value),
                        money(bar.Expense),
                        IsolatedPiece(SignedMoney(bar.Balance()), trLeftToRight).toStdString()));
    return Qs(TrFmt(sInsightsBarName, bar.Name.toStdString(), money(bar.Value)));
}

QString TInsightsView::PartToolTip(int part) const {
    if (part < 0 || part >= PartCount())
        return QString();
    QString text = PartName(part);
    if (PartIsSlice(part)) {
        const TInsightSlice& slice = FData.Slices[size_t(part)];
        const QString change = ChangeDescription(slice.Change);
        // The change line is added only when ChangeDescription returns text, and it carries the
        // previous sum in brackets.
        if (!change.isEmpty())
            text += QStringLiteral("\n") + change + QStringLiteral(" (") +
                    SumMoneyPiece(slice.PreviousSum, FCurrency) + u')';
    }
    return text;
}

QString TInsightsView::AccessibleText() const {
    return FData.Empty() ? FEmptyTitle : FData.Comparison;
}

void TInsightsView::SetHover(int part) {
    // Mouse moves come often, so the view repaints only when the hovered part changes.
    if (part == FHover)
        return;
    FHover = part;
    update();
}

bool TInsightsView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int part = PartAt(help->pos());
        // Off every part the tooltip is hidden and the event ignored. Otherwise, passing the
        // part's rect keeps the tip up only while the pointer stays in that band.
        if (part < 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), PartToolTip(part), this, PartRect(part));
        }
        return true;
    }
    return TThemedControl::event(event);
}

void TInsightsView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        TThemedControl::mousePressEvent(event);
        return;
    }
    const int part = PartAt(event->position().toPoint());
    // A click outside every part leaves the focus as it was.
    if (part < 0)
        return;
    // Focus moves first, so the clicked part is already the focused one when the activation's
    // callbacks run.
    SetFocusedPart(part);
    ActivatePart(part);
}

void TInsightsView::mouseMoveEvent(QMouseEvent* event) {
    SetHover(PartAt(event->position().toPoint()));
}

void TInsightsView::leaveEvent(QEvent* event) {
    TThemedControl::leaveEvent(event);
    SetHover(-1);
}

void TInsightsView::keyPressEvent(QKeyEvent* event) {
    const int count = PartCount();
    // Left and Right follow the picture, which mirrors.
    const int forward = UiRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
    const int backward = UiRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
    const int key = event->key();
    // Ctrl and Alt chords, and every key in an empty view, go to the base class untouched.
    if (count == 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        TThemedControl::keyPressEvent(event);
        return;
    }
    if (key == forward || key == Qt::Key_Down)
        SetFocusedPart(FFocused < 0 ? 0 : std::min(FFocused + 1, count - 1));
    else if (key == backward || key == Qt::Key_Up)
        SetFocusedPart(FFocused < 0 ? 0 : std::max(FFocused - 1, 0));
    else if (key == Qt::Key_Home)
        SetFocusedPart(0);
    else if (key == Qt::Key_End)
        SetFocusedPart(count - 1);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        ActivatePart(FFocused);
    else
        TThemedControl::keyPressEvent(event);
}

void TInsightsView::contextMenuEvent(QContextMenuEvent* event) {
    // FMenu is a QPointer, null once the menu has been deleted.
    if (FMenu)
        FMenu->popup(event->globalPos());
}

// QWidget's own handler repaints for the focus ring.
void TInsightsView::focusInEvent(QFocusEvent* event) {
    TThemedControl::focusInEvent(event);
    // Gaining focus with nothing focused moves to part 0, which notifies through SetFocusedPart;
    // otherwise the current focus is announced.
    if (FFocused < 0 && PartCount() > 0)
        SetFocusedPart(0);
    else
        NotifyAccessibleRowFocusAfterFocusIn(this, [this] { return FFocused; });
}

QImage TInsightsView::Picture(qreal ratio) {
    // The image has ratio times the pixels, and with its device pixel ratio set, rendering works
    // in the view's own coordinates.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // FPlain is set only around the synchronous render, so PointedPart gives -1 and the picture
    // shows no hover or focus.
    FPlain = true;
    render(&image);
    FPlain = false;
    return image;
}
