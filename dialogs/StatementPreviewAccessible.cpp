// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StatementPreviewAccessible_p.h"

#include "controls/AccessibleRows.h"
#include "dialogs/StatementPreview.h"
#include "theme/UiLanguage.h"

#include <QPointer>

namespace {

// Answers every list-row question by asking the preview, and keeps no state of its own, so what a
// screen reader hears always follows the preview's current rows, selection and ticks.
class TStatementPreviewAccessible : public TAccessibleRows {
public:
    explicit TStatementPreviewAccessible(TStatementPreview* preview) : TAccessibleRows(preview) {}

    int RowCount() const override { return Preview()->RowCount(); }
    bool RowIsHeader(int) const override { return false; }
    // Only the Name text carries the row's spoken line; any other text kind asked for a row is
    // empty.
    QString RowText(int row, QAccessible::Text t) const override {
        return t == QAccessible::Name ? Preview()->RowAccessibleText(row) : QString();
    }
    QRect RowRect(int row) const override { return Preview()->RowRect(row); }
    int RowAt(int y) const override { return Preview()->RowAt(y); }
    int SelectedRow() const override { return Preview()->SelectedRow(); }
    void SelectRow(int row) const override { Preview()->SelectRow(row); }
    // A row can be checked only when it is a twin, and its checked state is whether that twin is
    // included.
    bool RowCheckable(int row) const override { return Preview()->RowIsTwin(row); }
    bool RowChecked(int row) const override { return Preview()->RowIncluded(row); }

    // A row may offer both actions, one or none: a readable row that is not a twin offers only the
    // category change.
    QStringList RowActions(int row) const override {
        QStringList names;
        if (Preview()->RowIsTwin(row))
            names.append(UiText(sStmtTickRow));
        if (Preview()->RowReadable(row))
            names.append(UiText(sStmtChangeCategory));
        return names;
    }
    // The tick action runs at once; any other name is taken as the category change.
    void DoRowAction(int row, const QString& name) const override {
        if (name == UiText(sStmtTickRow)) {
            Preview()->ToggleInclude(row);
            return;
        }
        // The change shows in the dialog around the preview: it runs once
        // the tool's call has returned, on the row the call named.
        const QPointer<TStatementPreview> preview(Preview());
        // The guarded pointer lets the queued call drop out if the preview was destroyed
        // meanwhile, and the count check drops it if the rows shrank below Row. Selecting first
        // matters because ChangeCategory acts on the selected row.
        QMetaObject::invokeMethod(
            preview,
            [preview, row] {
                if (!preview || row >= preview->RowCount())
                    return;
                preview->SelectRow(row);
                preview->ChangeCategory();
            },
            Qt::QueuedConnection);
    }

private:
    TStatementPreview* Preview() const { return static_cast<TStatementPreview*>(widget()); }
};

// Any object that is not a statement preview gets nullptr, so Qt goes on to ask the other
// installed factories.
QAccessibleInterface* StatementPreviewAccessibleFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* preview = qobject_cast<TStatementPreview*>(object))
        return new TStatementPreviewAccessible(preview);
    return nullptr;
}

} // namespace

// The function-local static makes installFactory run only on the first call, however often this is
// called; the comma expression just gives the static a value.
void InstallStatementPreviewAccessibility() {
    // Installed after the control family's factory, so it answers first for
    // the preview.
    static const bool installed =
        (QAccessible::installFactory(&StatementPreviewAccessibleFactory), true);
    Q_UNUSED(installed);
}
