// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExpenseListAccessible_p.h"

#include "app/ExpenseList.h"
#include "app/ExpenseListLayout_p.h"
#include "controls/AccessibleRows.h"
#include "lang/Language.h"

#include <QPointer>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// The rows as children of the list: day headers as static text, entries as
// selectable list items that an assistive tool can select.
class TExpenseListAccessible : public TAccessibleRows {
public:
    explicit TExpenseListAccessible(TExpenseList* list) : TAccessibleRows(list) {}

    QString text(QAccessible::Text t) const override {
        // An empty list tells what to do about it.
        if (t == QAccessible::Description && List()->Rows().empty())
            return List()->EmptyHint();
        return TAccessibleRows::text(t);
    }

    int RowCount() const override { return int(List()->Rows().size()); }
    bool RowIsHeader(int row) const override { return Row(row).Kind == rkHeader; }
    QString RowText(int row, QAccessible::Text t) const override {
        return t == QAccessible::Name ? List()->RowText(row) : QString();
    }
    QRect RowRect(int row) const override {
        // Far rows of a long list lie beyond what a QRect holds.
        const int top =
            int(std::clamp<int64_t>(Row(row).Top - List()->ScrollY(), INT_MIN / 2, INT_MAX / 2));
        return QRect(0, top, List()->width(), Row(row).Height);
    }
    int RowAt(int y) const override { return RowAtOffset(List()->Rows(), List()->ScrollY() + y); }
    int SelectedRow() const override { return List()->SelectedIndex(); }
    // Selecting is what pressing a row does; the pencil and the trash a
    // mouse finds on the row are its edit and delete actions.
    void SelectRow(int row) const override { List()->SelectIndex(row); }
    QStringList RowActions(int) const override { return {EditAction(), DeleteAction()}; }
    void DoRowAction(int row, const QString& name) const override {
        const QPointer<TExpenseList> list(List());
        const TExpense* entry = Row(row).Entry;
        const bool edit = name == EditAction();
        // The request opens a dialog: it runs once the tool's call has
        // returned, and only if the row still shows the same entry.
        QMetaObject::invokeMethod(
            list,
            [list, row, entry, edit] {
                if (!list || row >= int(list->Rows().size()) ||
                    list->Rows()[size_t(row)].Entry != entry)
                    return;
                list->SelectIndex(row);
                const TEntryEvent& request = edit ? list->OnEditEntry : list->OnDeleteEntry;
                if (request)
                    request(list, *entry);
            },
            Qt::QueuedConnection);
    }

private:
    static QString EditAction() { return expenselist::Qs(Tr(sEditHint)); }
    static QString DeleteAction() { return expenselist::Qs(Tr(sDeleteHint)); }
    TExpenseList* List() const { return static_cast<TExpenseList*>(widget()); }
    TListRow Row(int row) const { return List()->Rows()[size_t(row)]; }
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
