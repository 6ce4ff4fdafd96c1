// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InsightsViewAccessible_p.h"

#include "app/InsightsView.h"
#include "app/InsightsViewLayout_p.h"
#include "controls/AccessibleRows.h"

namespace {

class TInsightsViewAccessible : public TAccessibleRows {
public:
    explicit TInsightsViewAccessible(TInsightsView* view) : TAccessibleRows(view) {}

    QString text(QAccessible::Text t) const override {
        // An empty view tells what to do about it, like the list.
        if (t == QAccessible::Description && View()->Data().Empty())
            return View()->EmptyHint();
        return TAccessibleRows::text(t);
    }

    QAccessible::Role role() const override { return QAccessible::Chart; }

    int RowCount() const override { return View()->PartCount(); }
    bool RowIsHeader(int) const override { return false; }
    QString RowText(int row, QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return View()->PartName(row);
        if (t == QAccessible::Description && View()->PartIsSlice(row))
            return insightsview::ChangeDescription(View()->Data().Slices[size_t(row)].Change);
        return QString();
    }
    QRect RowRect(int row) const override { return View()->PartRect(row); }
    int RowAt(int y) const override {
        Q_UNUSED(y);
        // Parts sit side by side as well as one above the other: childAt
        // asks by point below.
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = View()->mapFromGlobal(QPoint(x, y));
        const int part = View()->PartAt(local);
        return part < 0 ? nullptr : child(part);
    }
    int SelectedRow() const override { return View()->FocusedPart(); }
    // A press is a click: it filters by the slice or moves to the bar's period.
    void SelectRow(int row) const override {
        View()->SetFocusedPart(row);
        View()->ActivatePart(row);
    }

private:
    TInsightsView* View() const { return static_cast<TInsightsView*>(widget()); }
};

QAccessibleInterface* InsightsViewAccessibleFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* view = qobject_cast<TInsightsView*>(object))
        return new TInsightsViewAccessible(view);
    return nullptr;
}

} // namespace

void InstallInsightsViewAccessibility() {
    // Installed after the control family's factory, so it answers first for
    // the view.
    static const bool installed =
        (QAccessible::installFactory(&InsightsViewAccessibleFactory), true);
    Q_UNUSED(installed);
}
