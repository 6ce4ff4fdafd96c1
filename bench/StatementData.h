// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bank statement the statement benchmarks read: N rows of a German
// bank's CSV (semicolons, comma decimals, dd.mm.yyyy, Windows-1252, a
// preamble and a closing balance) over three years, and a store that holds
// 40 rules and a twin of every tenth row.

#include "store/Store.h"

#include <QString>
#include <QStringEncoder>

#include <memory>
#include <random>
#include <string>

namespace bench {

inline constexpr int kStatementRules = 40;

inline const char* const kMerchants[] = {"TESCO STORES", "Bäckerei Müller", "SHELL", "Café Nero",
                                         "Stadtwerke",   "Spotify",         "ACME",  "Kiosk"};

struct TGeneratedStatement {
    QByteArray Csv;
    TStore Store{""};

    // A fresh store with the same categories, rules and entries.
    void CopyStoreTo(TStore& store) const {
        for (const TCategory& c : Store.Categories)
            store.Categories.Add(std::make_unique<TCategory>(c));
        for (const TExpense& e : Store.Entries)
            store.Entries.Add(std::make_unique<TExpense>(e));
        store.CategoryRules = Store.CategoryRules;
        store.NextId = Store.NextId;
    }
};

inline void GenerateStatement(int count, TGeneratedStatement& out) {
    out.Store.SeedExpenseCategories();
    out.Store.SeedIncomeCategories();
    for (int r = 0; r < kStatementRules; ++r)
        out.Store.CategoryRules.push_back(
            {"shop " + std::to_string(r), out.Store.CategoryAt(r % 7).Id});
    out.Store.CategoryRules.push_back({"tesco", out.Store.CategoryAt(0).Id});
    std::mt19937_64 random(20250307);
    QString text = QStringLiteral("Konto;DE12 3456;;;\r\nBuchungstag;Valuta;Empfänger;"
                                  "Verwendungszweck;Betrag\r\n");
    const TDate first{2023, 1, 1};
    for (int i = 0; i < count; ++i) {
        const TDate day = AddDays(first, int64_t(i) * 1096 / count);
        const bool income = random() % 10 == 0;
        const int64_t amount = int64_t(100 + random() % 250000);
        const QString merchant = QString::fromUtf8(kMerchants[random() % 8]);
        const QString purpose = QStringLiteral("Ref %1").arg(random() % 100000);
        const QString date = QStringLiteral("%1.%2.%3")
                                 .arg(day.Day, 2, 10, QChar(u'0'))
                                 .arg(day.Month, 2, 10, QChar(u'0'))
                                 .arg(day.Year);
        const QString money = QStringLiteral("%1%2,%3")
                                  .arg(income ? "" : "-")
                                  .arg(amount / 100)
                                  .arg(amount % 100, 2, 10, QChar(u'0'));
        text += date + u';' + date + u';' + merchant + u';' + purpose + u';' + money + "\r\n";
        if (i % 10 == 0)
            out.Store.AddEntry(day, amount, 0, (merchant + " · " + purpose).toStdString(), income);
    }
    text += QStringLiteral(";;;Endsaldo;1.234,56\r\n");
    QStringEncoder encoder("windows-1252");
    out.Csv = encoder.encode(text);
}

} // namespace bench
