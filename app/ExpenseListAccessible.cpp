#include "app/ExpenseListAccessible_p.h"

#include "app/ExpenseList.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>

namespace {

// One row as a child of the list: day headers as static text, entries as
// selectable list items that an assistive tool can select.
class TExpenseRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TExpenseRowAccessible(TExpenseList* list, int index) : FList(list), FIndex(index) {}

    bool isValid() const override { return FList && FIndex < int(FList->Rows().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FList ? FList->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return FList ? QAccessible::queryAccessibleInterface(FList.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return FList->RowText(FIndex);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const TListRow& row = Row();
        const QPoint topLeft(
            0, int(std::clamp<int64_t>(row.Top - FList->ScrollY(), INT_MIN / 2, INT_MAX / 2)));
        return QRect(FList->mapToGlobal(topLeft), QSize(FList->width(), row.Height));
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
        const int64_t y = Row().Top - FList->ScrollY();
        if (y + Row().Height <= 0 || y >= FList->height() || !FList->isVisible())
            st.invisible = true;
        if (!IsHeader()) {
            const bool selected = FIndex == FList->SelectedIndex();
            st.selectable = true;
            st.selected = selected;
            st.focusable = true;
            st.focused = selected && FList->hasFocus();
        }
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && !IsHeader())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Selecting is what pressing a row does; edit and delete stay on the
    // keys (Enter, Delete) of the focused list.
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            FList->SelectIndex(FIndex);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const TListRow& Row() const { return FList->Rows()[size_t(FIndex)]; }
    bool IsHeader() const { return isValid() && Row().Kind == rkHeader; }

    QPointer<TExpenseList> FList;
    int FIndex;
};

class TExpenseListAccessible : public QAccessibleWidget {
public:
    explicit TExpenseListAccessible(TExpenseList* list)
        : QAccessibleWidget(list, QAccessible::List) {}
    ~TExpenseListAccessible() override {
        for (const auto& [index, id] : FRowIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = List()->accessibleName();
            return name.isEmpty() ? List()->AccessibleText() : name;
        }
        // An empty list tells what to do about it.
        if (t == QAccessible::Description && List()->Rows().empty())
            return List()->EmptyHint();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(List()->Rows().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto found = FRowIds.find(index);
        if (found == FRowIds.end()) {
            auto* row = new TExpenseRowAccessible(List(), index);
            found = FRowIds.emplace(index, QAccessible::registerAccessibleInterface(row)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : FRowIds) {
            if (QAccessible::accessibleInterface(id) == child)
                return index < childCount() ? index : -1;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = List()->mapFromGlobal(QPoint(x, y));
        if (!List()->rect().contains(local))
            return nullptr;
        const int row = RowAtOffset(List()->Rows(), List()->ScrollY() + local.y());
        return row >= 0 ? child(row) : nullptr;
    }

private:
    TExpenseList* List() const { return static_cast<TExpenseList*>(widget()); }

    // Row interfaces are made on demand (a long list has a million rows, a
    // screen reader reads a few) and live as long as this one.
    mutable std::map<int, QAccessible::Id> FRowIds;
};

QAccessibleInterface* ExpenseListAccessibleFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* list = qobject_cast<TExpenseList*>(object))
        return new TExpenseListAccessible(list);
    return nullptr;
}

} // namespace

void InstallExpenseListAccessibility() {
    // Installed after the control family's factory, so it answers first for
    // the list.
    static const bool installed =
        (QAccessible::installFactory(&ExpenseListAccessibleFactory), true);
    Q_UNUSED(installed);
}

void AnnounceExpenseListSelection(TExpenseList* list, int row) {
    // Qt drops the events while no tool listens; the row interfaces are not
    // made for nothing then.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* item = iface ? iface->child(row) : nullptr;
    if (!item) {
        QAccessibleEvent cleared(list, QAccessible::Selection);
        QAccessible::updateAccessibility(&cleared);
        return;
    }
    QAccessibleEvent selection(item, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
    // A screen reader reads the focused item: the row the keys now act on.
    if (list->hasFocus()) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
