// SPDX-License-Identifier: GPL-3.0-or-later
// The store's recurring templates and the catch-up that turns their due
// occurrences into entries.

#include "store/Store.h"

#include <algorithm>

// A linear scan; the first template in list order with that id wins.
TRecurring* TStore::FindRecurring(int32_t id) const {
    for (const TRecurring& r : Recurring) {
        if (r.Id == id)
            return const_cast<TRecurring*>(&r);
    }
    return nullptr;
}

TRecurring& TStore::AddRecurring(const TExpense& first, const TRepeatRule& rule) {
    auto recurring = std::make_unique<TRecurring>();
    recurring->Id = AllocateId();
    recurring->IsIncome = first.IsIncome;
    recurring->Amount = first.Amount;
    recurring->CategoryId = first.CategoryId;
    recurring->Description = std::string(TrimName(first.Description));
    recurring->Rule = rule;
    recurring->Start = first.Date;
    // The first entry already exists, so counting starts on the following day.
    recurring->Next = AddDays(first.Date, 1);
    return Recurring.Add(std::move(recurring));
}

void TStore::RemoveRecurring(const TRecurring* recurring) {
    // A pointer this list does not hold gives a negative index, and nothing is removed.
    const std::ptrdiff_t pos = Recurring.IndexOf(recurring);
    if (pos >= 0)
        Recurring.RemoveAt(size_t(pos));
}

std::vector<TRecurring*> TStore::TemplatesOverLimit(const TDate& today) const {
    std::vector<TRecurring*> over;
    for (const TRecurring& r : Recurring) {
        // The cap of kCatchUpLimit + 1 lets DueCount stop counting as soon as the template is
        // known to be over the limit.
        if (r.DueCount(today, kCatchUpLimit + 1) > kCatchUpLimit)
            over.push_back(const_cast<TRecurring*>(&r));
    }
    return over;
}

int TStore::CreateDueEntries(const TDate& today, const std::vector<int32_t>& unlimited) {
    struct TDue {
        TDate Day;
        TRecurring* From;
    };
    // Every occurrence is collected first so that all templates can be merged by day before any
    // entry is added.
    std::vector<TDue> due;
    for (TRecurring& r : Recurring) {
        const bool limited = std::find(unlimited.begin(), unlimited.end(), r.Id) == unlimited.end();
        // A template listed in unlimited is counted without a practical cap.
        const int cap = limited ? kCatchUpLimit + 1 : INT32_MAX;
        const int count = r.DueCount(today, cap);
        if (count == 0 || (limited && count > kCatchUpLimit))
            continue;
        // Reached only when count is nonzero; occurrence indices run on from NextIndex.
        int64_t index = *r.NextIndex();
        for (int i = 0; i < count; ++i)
            due.push_back({*Occurrence(r.Rule, r.Start, index++), &r});
    }
    // Oldest first across all templates, each template's own in order.
    std::stable_sort(due.begin(), due.end(),
                     [](const TDue& a, const TDue& b) { return a.Day < b.Day; });
    // One reservation for all the new entries.
    Entries.Reserve(Entries.size() + due.size());
    for (const TDue& d : due) {
        const TRecurring& r = *d.From;
        AddEntry(d.Day, r.Amount, r.CategoryId, r.Description, r.IsIncome);
        // A template's own days come in ascending order, so its Next ends up one day after its
        // last created occurrence.
        d.From->Next = AddDays(d.Day, 1);
    }
    return int(due.size());
}

void TStore::SkipMissed(TRecurring& recurring, const TDate& today) {
    // max keeps Next from moving back when it already lies past today.
    recurring.Next = std::max(recurring.Next, AddDays(today, 1));
}

void TStore::SetPaused(TRecurring& recurring, bool paused, const TDate& today) {
    if (recurring.Paused == paused)
        return;
    recurring.Paused = paused;
    // Next becomes today, not tomorrow, so an occurrence falling due today is still made.
    if (!paused)
        recurring.Next = std::max(recurring.Next, today);
}
