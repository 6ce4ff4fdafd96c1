// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The store the view benchmarks work on: N entries spread over five years
// up to the fixed "now" below, of every category, with texts in the three
// languages, some incomes and some uncategorized entries. The caller puts
// the clock back (SetClock(nullptr)) when it is done.

#include "lang/Calendar.h"
#include "lang/Calendar_p.h"
#include "lang/Language.h"
#include "store/Store.h"

#include <iterator>
#include <random>
#include <string>

namespace bench {

inline constexpr int kYears = 5;
inline constexpr int kLastYear = 2025;

inline const char* const kPlaces[] = {"Market",   "Café Roma", "Bakery",   "Station",
                                      "Pharmacy", "Cinema",    "Kiosk",    "Dyqani",
                                      "Furra",    "سوق",       "Bookshop", "Garage"};
inline const char* const kThings[] = {"bread",    "coffee", "fuel",   "tickets",
                                      "medicine", "lunch",  "repair", "gjellë",
                                      "qumësht",  "خبز",    "books",  "snacks"};

inline TDateTime ViewNow() {
    return {{kLastYear, 12, 20}, 12, 0, 0};
}

// Sets the clock to ViewNow and the language to English (the seeded
// category names), then fills the store.
inline void FillViewStore(TStore& store, long count) {
    SetClock(ViewNow);
    SetCurrentLanguage(lgEnglish);
    store.SeedExpenseCategories();
    store.SeedIncomeCategories();
    std::mt19937 rng(20251220);
    std::uniform_int_distribution<int> category(0, store.CategoryCount() - 1);
    std::uniform_int_distribution<int64_t> amount(1, 500000);
    std::uniform_int_distribution<int> year(kLastYear - kYears + 1, kLastYear);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> day(1, 28);
    std::uniform_int_distribution<size_t> place(0, std::size(kPlaces) - 1);
    std::uniform_int_distribution<size_t> thing(0, std::size(kThings) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    constexpr int kIncomePercent = 15;
    store.Entries.Reserve(size_t(count));
    for (long i = 0; i < count; ++i) {
        const TCategory& c = store.CategoryAt(category(rng));
        const bool income = percent(rng) < kIncomePercent;
        const std::string description =
            std::string(kPlaces[place(rng)]) + " " + kThings[thing(rng)];
        // Some entries point at a category of the other kind or none at all,
        // as old or imported data does.
        const int32_t categoryId = percent(rng) < 3 ? 0 : c.Id;
        store.AddEntry(TDate{year(rng), month(rng), day(rng)}, amount(rng), categoryId, description,
                       income);
    }
}

} // namespace bench
