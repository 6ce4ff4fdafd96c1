// SPDX-License-Identifier: GPL-3.0-or-later
// Recurring entries in the main window: the manager, and the catch-up that
// makes the occurrences due, at sign-in and when the day changes while the
// program runs. Each catch-up is one save, so an occurrence reaches the file
// together with its template's next day, exactly once.
#include "app/MainForm.h"
#include "dialogs/RecurringDialog.h"
#include "dialogs/ThemedDialog.h"
#include "theme/Text.h"
#include "theme/UiLanguage.h"
#include "view/StatCards.h"

#include <vector>

namespace {

// The templates' descriptions are quoted up to this much in the question.
constexpr qsizetype kQuotedChars = 60;

enum TMissedAnswer { maAddAll, maSkip, maLater };

// Asks what to do with a template that missed more occurrences than a
// catch-up makes unasked. Closing the box decides nothing: it asks again at
// the next catch-up.
TMissedAnswer AskAboutMissed(QWidget* owner, const TStore& store, const TRecurring& recurring,
                             int count) {
    const TCategory* category = store.FindCategory(recurring.CategoryId);
    const QString name = !recurring.Description.empty()
                             ? OneLinePrefix(recurring.Description, kQuotedChars)
                         : category ? QString::fromStdString(category->Name)
                                    : UiText(sUncategorized);
    const std::unique_ptr<TThemedDialog> box =
        BuildConfirmDialog(owner, UiText(sManyMissedQ),
                           QString::fromStdString(TrFmt(
                               sManyMissedMsg, IsolatedPiece(name, trOwn).toStdString(), count)),
                           UiText(sAddAll), false);
    if (TModernButton* skip = box->CancelButton()) {
        // "Skip them" fits the width Cancel was given, so the row stays put.
        skip->SetCaption(UiText(sSkipMissed));
        skip->SetModalResult(mrAbort);
    }
    const int result = box->exec();
    return result == mrOk ? maAddAll : result == mrAbort ? maSkip : maLater;
}

} // namespace

int TMainForm::CreateDueRecurring() {
    const TDate today = Today();
    FCatchUpDay = today;
    std::vector<int32_t> unlimited;
    for (TRecurring* over : FStore.TemplatesOverLimit(today)) {
        const int32_t id = over->Id;
        const int count = over->DueCount(today, INT32_MAX);
        const TMissedAnswer answer = AskAboutMissed(this, FStore, *over, count);
        // Looked up again: nothing else runs meanwhile, but only the id is kept.
        TRecurring* recurring = FStore.FindRecurring(id);
        if (!recurring)
            continue;
        if (answer == maAddAll)
            unlimited.push_back(id);
        else if (answer == maSkip)
            TStore::SkipMissed(*recurring, today);
    }
    return FStore.CreateDueEntries(today, unlimited);
}

void TMainForm::ShowRecurringToast(int made) {
    ShowToast(CountText(made, sOneRecurringAdded, sNRecurringAdded), tkSuccess);
}

int TMainForm::CatchUpRecurring() {
    if (!FSignedIn)
        return 0;
    const int made = CreateDueRecurring();
    if (made == 0)
        return 0;
    SaveStore();
    Refresh();
    ShowRecurringToast(made);
    return made;
}

void TMainForm::CmdRecurring() {
    if (!FSignedIn)
        return;
    TRecurringDialog::Execute(this, FStore, [this](QObject* sender) {
        // An edit or a resume can make an occurrence due today.
        const int made = CreateDueRecurring();
        SaveStore();
        Refresh();
        if (made > 0)
            ShowRecurringToast(made);
        if (auto* manager = qobject_cast<TRecurringDialog*>(sender))
            manager->ShowTemplates();
    });
}
