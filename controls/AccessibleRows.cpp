// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/AccessibleRows.h"

#include "controls/ThemedControl.h"

#include <QPointer>

namespace {

// One row as a child of the control's interface.
class TAccessibleRow : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // FControl is a QPointer, so it turns null once the control's widget is destroyed, and every
    // method below checks it first.
    TAccessibleRow(const TAccessibleRows* rows, int index)
        : FRows(rows), FControl(rows->Control()), FIndex(index) {}

    // A row interface is kept after the list shrinks; it only turns invalid while its index is at
    // or beyond the current row count.
    bool isValid() const override { return FControl && FIndex < FRows->RowCount(); }
    // A row has no QObject of its own; the control stands for it through parent().
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return FControl ? FControl->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return FControl ? QAccessible::queryAccessibleInterface(FControl.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        return FRows->RowText(FIndex, t);
    }
    void setText(QAccessible::Text, const QString&) override {}

    // RowRect is in control coordinates, so only the top-left corner is mapped to the screen and
    // the size kept.
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect band = FRows->RowRect(FIndex);
        return QRect(FControl->mapToGlobal(band.topLeft()), band.size());
    }
    QAccessible::Role role() const override {
        return IsHeader() ? QAccessible::StaticText : QAccessible::ListItem;
    }
    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        // A band wholly above the top or starting at or below the bottom edge counts as invisible;
        // a band at y = -20 with height 20 ends at 0 and is invisible.
        const QRect band = FRows->RowRect(FIndex);
        if (band.y() + band.height() <= 0 || band.y() >= FControl->height() ||
            !FControl->isVisible())
            st.invisible = true;
        // Header rows get none of the selection, focus or tick flags.
        if (!IsHeader()) {
            st.selectable = true;
            st.selected = FIndex == FRows->SelectedRow();
            st.focusable = true;
            // A row is focused only while it is the selected one and the control has the keyboard
            // focus.
            st.focused = st.selected && FControl->hasFocus();
            st.checkable = FRows->RowCheckable(FIndex);
            st.checked = st.checkable && FRows->RowChecked(FIndex);
        }
        return st;
    }

    // Headers expose no action interface, so a reader offers nothing to press on them.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && !IsHeader())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    // The press always comes first; an invalid row offers only it.
    QStringList actionNames() const override {
        return QStringList{pressAction()} + (isValid() ? FRows->RowActions(FIndex) : QStringList());
    }
    // Only press is handled without a check; other names run only while the row still offers them,
    // so a stale name does nothing.
    void doAction(const QString& name) override {
        if (!isValid())
            return;
        if (name == pressAction())
            FRows->SelectRow(FIndex);
        else if (FRows->RowActions(FIndex).contains(name))
            FRows->DoRowAction(FIndex, name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // An invalid row never counts as a header, so it reports the ListItem role.
    bool IsHeader() const { return isValid() && FRows->RowIsHeader(FIndex); }

    // The control's interface deletes its rows first, so it outlives them.
    const TAccessibleRows* FRows;
    QPointer<TThemedControl> FControl;
    int FIndex;
};

// Lends the controls' notice path (the test sink, else Qt while a tool
// listens) to the free functions below.
class TNoticeSender : public TThemedControl {
public:
    using TThemedControl::SendAccessibleEvent;
};

// The child index names the row, so a tool asks child(row) for its interface instead of reading
// the control.
void SendRowNotice(TThemedControl* control, QAccessible::Event type, int row) {
    QAccessibleEvent event(control, type);
    event.setChild(row);
    TNoticeSender::SendAccessibleEvent(event);
}

} // namespace

TAccessibleRows::TAccessibleRows(TThemedControl* control)
    : QAccessibleWidget(control, QAccessible::List) {}

// Every row interface that child() registered is deleted here, so none outlives this interface.
TAccessibleRows::~TAccessibleRows() {
    for (const auto& [index, id] : FRowIds)
        QAccessible::deleteAccessibleInterface(id);
}

TThemedControl* TAccessibleRows::Control() const {
    return static_cast<TThemedControl*>(widget());
}

QStringList TAccessibleRows::RowActions(int) const {
    return {};
}

void TAccessibleRows::DoRowAction(int, const QString&) const {}

bool TAccessibleRows::RowCheckable(int) const {
    return false;
}

bool TAccessibleRows::RowChecked(int) const {
    return false;
}

// Only the name falls back to AccessibleText; every other text comes from QAccessibleWidget.
QString TAccessibleRows::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString name = Control()->accessibleName();
        return name.isEmpty() ? Control()->AccessibleText() : name;
    }
    return QAccessibleWidget::text(t);
}

int TAccessibleRows::childCount() const {
    return RowCount();
}

// Row interfaces are made and registered on the first request and kept by index, so repeated calls
// return the same one; ids stay registered until this interface is destroyed.
QAccessibleInterface* TAccessibleRows::child(int index) const {
    if (index < 0 || index >= RowCount())
        return nullptr;
    auto found = FRowIds.find(index);
    if (found == FRowIds.end()) {
        auto* row = new TAccessibleRow(this, index);
        found = FRowIds.emplace(index, QAccessible::registerAccessibleInterface(row)).first;
    }
    return QAccessible::accessibleInterface(found->second);
}

// Only rows already made are searched; a match whose index is at or beyond the current row count
// gives -1.
int TAccessibleRows::indexOfChild(const QAccessibleInterface* child) const {
    for (const auto& [index, id] : FRowIds) {
        if (QAccessible::accessibleInterface(id) == child)
            return index < RowCount() ? index : -1;
    }
    return -1;
}

// Screen coordinates are mapped into the control; a point outside it, or between rows where RowAt
// gives -1, has no child.
QAccessibleInterface* TAccessibleRows::childAt(int x, int y) const {
    const QPoint local = Control()->mapFromGlobal(QPoint(x, y));
    if (!Control()->rect().contains(local))
        return nullptr;
    const int row = RowAt(local.y());
    return row >= 0 ? child(row) : nullptr;
}

// Moving from row 3 to row 5 sends Selection for 3, Selection for 5, then Focus for 5 if the
// control has the focus.
void NotifyAccessibleRowSelection(TThemedControl* control, int oldRow, int newRow) {
    for (const int row : {oldRow, newRow}) {
        if (row >= 0)
            SendRowNotice(control, QAccessible::Selection, row);
    }
    if (control->hasFocus())
        NotifyAccessibleRowFocus(control, newRow);
}

void NotifyAccessibleRowFocus(TThemedControl* control, int row) {
    if (row >= 0)
        SendRowNotice(control, QAccessible::Focus, row);
}

void NotifyAccessibleRowFocusAfterFocusIn(TThemedControl* control,
                                          std::function<int()> selectedRow) {
    // Queued so it runs after focusInEvent has returned and Qt has announced the control; if the
    // focus left in between, nothing is sent.
    QMetaObject::invokeMethod(
        control,
        [control, selectedRow = std::move(selectedRow)] {
            if (control->hasFocus())
                NotifyAccessibleRowFocus(control, selectedRow());
        },
        Qt::QueuedConnection);
}

void NotifyAccessibleRowNameChanged(TThemedControl* control, int row) {
    if (row >= 0)
        SendRowNotice(control, QAccessible::NameChanged, row);
}

void NotifyAccessibleRowChecked(TThemedControl* control, int row) {
    if (row < 0)
        return;
    // The flag marks which state changed, not its new value; the tool reads the tick from the
    // row's state().
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(control, changed);
    event.setChild(row);
    TNoticeSender::SendAccessibleEvent(event);
}
