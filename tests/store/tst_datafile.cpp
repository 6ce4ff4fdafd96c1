// SPDX-License-Identifier: GPL-3.0-or-later
// The data file: what Load reads from every member, the value and day-text
// rules, damaged files, hostile input, the written document and round trips.

#include "platform/FileIo.h"
#include "store/DocumentReader.h"
#include "store/Store.h"
#include "support_files.h"
#include "tests/SettingScope.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <system_error>

namespace {

// Every Date and creation day that the file leaves out falls back to this day. The export stamp
// shows it to the minute, as "2025-03-07 09:05".
TDateTime FixedNow() {
    return {{2025, 3, 7}, 9, 5, 42};
}
constexpr TDate kToday{2025, 3, 7};

// The lists of a written document with one category and one entry, from the
// line after the settings (or the account) to the end.
const char kEntriesText[] = R"(
  "categories": [
    {
      "id": 1,
      "type": "expense",
      "name": "Food",
      "icon": "food",
      "color": "#F97316"
    }
  ],
  "expenses": [
    {
      "id": 2,
      "type": "expense",
      "date": "2025-03-01",
      "amount": 1250,
      "category": 1,
      "description": "Lunch",
      "created": "2025-03-07"
    }
  ]
})";

} // namespace

// FClock fixes the clock for the whole class, and FDir is replaced before each test function, so
// no case sees another case's data.json.
class TDataFileTest : public QObject {
    Q_OBJECT

    const TClockScope FClock{FixedNow};
    // A fresh folder for every test function.
    std::unique_ptr<QTemporaryDir> FDir;

    // A path inside this case's temporary folder.
    std::string PathOf(const char* name) const { return FDir->filePath(name).toStdString(); }
    // Writes the text as data.json and loads it into the store.
    void LoadText(TStore& store, std::string_view text) {
        // WriteTextFile aborts if it can't write; Load then reads store.FileName.
        WriteTextFile(store.FileName, text);
        store.Load();
    }

private slots:
    // Qt calls init before each test function and each data row. Replacing the pointer deletes the
    // previous folder.
    void init() {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }

    void missingFileGivesAFreshStore() {
        // The folder "none" does not exist.
        TStore store(PathOf("none/data.json"));
        // An entry added beforehand shows that Load empties the store even when there is no file.
        store.AddEntry(kToday, 1, 0, "", false);
        store.Language = "sq";
        store.Load();
        QCOMPARE(store.EntryCount(), 0);
        QCOMPARE(store.NextId, 1);
        QCOMPARE(store.Language, std::string("sq")); // settings are not reset
        // Loading a missing file must not create its folder.
        QVERIFY(!PathExists(PathOf("none")));
    }

    // NextId becomes the larger of the file's nextId and one above every id used, including
    // category ids that entries name. Only integers that fit 64 bits count, taken in their low 32
    // bits: 4294967302 is 2^32 + 6, so it gives 6. Other values are ignored, and anything below 1
    // is lifted to 1.
    void nextIdRisesPastEveryId_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("nextId");
        QTest::newRow("only nextId") << R"({"nextId": 5})" << 5;
        QTest::newRow("category ids above")
            << R"({"nextId": 4, "categories": [{"id": 3}, {"id": 9}]})" << 10;
        QTest::newRow("entry id 40 over nextId 7")
            << R"({"nextId": 7, "expenses": [{"id": 40}, {"id": 2}]})" << 41;
        QTest::newRow("nextId above ids") << R"({"nextId": 50, "expenses": [{"id": 40}]})" << 50;
        QTest::newRow("nextId missing") << R"({"categories": [{"id": 3}]})" << 4;
        QTest::newRow("nextId of the wrong type") << R"({"nextId": "7"})" << 1;
        QTest::newRow("nextId zero is lifted to 1") << R"({"nextId": 0})" << 1;
        QTest::newRow("negative nextId is lifted to 1") << R"({"nextId": -9})" << 1;
        // One above 2147483647 would overflow, so NextId stays at the top value, equal to an
        // existing id; AllocateId below must still find an id nobody holds.
        QTest::newRow("top id never wraps")
            << R"({"categories": [{"id": 2147483647}]})" << 2147483647;
        QTest::newRow("low 32 bits of nextId") << R"({"nextId": 4294967302})" << 6;
        QTest::newRow("nextId beyond 64 bits") << R"({"nextId": 18446744073709551616})" << 1;
        QTest::newRow("nextId 1e400") << R"({"nextId": 1e400})" << 1;
        // The entry names category 2 although no category has that id, so NextId passes it and a
        // later category can't take that id over.
        QTest::newRow("category an entry names, above every id")
            << R"({"nextId": 1, "expenses": [{"id": 1, "category": 2}]})" << 3;
        QTest::newRow("category an entry names, at the top")
            << R"({"categories": [{"id": 2147483647}], "expenses": [{"id": 5, "category": 1}]})"
            << 2147483647;
    }
    void nextIdRisesPastEveryId() {
        QFETCH(QString, document);
        QFETCH(int, nextId);
        TStore store(PathOf("data.json"));
        LoadText(store, document.toStdString());
        QCOMPARE(store.NextId, nextId);
        // Whatever NextId is, the allocated id must be at least 1 and held by no category, entry
        // or entry's category.
        const int32_t fresh = store.AllocateId();
        QVERIFY(fresh >= 1);
        for (const TCategory& c : store.Categories)
            QVERIFY(c.Id != fresh);
        for (const TExpense& e : store.Entries)
            QVERIFY(e.Id != fresh && e.CategoryId != fresh);
    }

    void newCategoryLeavesDanglingEntriesAlone_data() {
        QTest::addColumn<int>("maxPieces");
        QTest::newRow("parsed whole") << 1;
        QTest::newRow("parsed in pieces") << 4;
    }
    void newCategoryLeavesDanglingEntriesAlone() {
        // An entry naming a category that does not exist counts as
        // uncategorized; a category added later must not take it in, and the
        // reference stays as the file has it. The entry comes last, so a
        // split load reads it in a later piece.
        QFETCH(int, maxPieces);
        // Above every id the 21 entries take, as the check after Save confirms, so only the
        // dangling reference can raise NextId to 51.
        constexpr int32_t kDangling = 50;
        TStore written(PathOf("data.json"));
        for (int i = 0; i < 20; ++i)
            written.AddEntry(kToday, i, 0, "entry", false);
        written.AddEntry(kToday, 1, kDangling, "dangling", false);
        written.Save();
        QVERIFY(written.NextId < kDangling);

        // The same options drive both ReadDocument and the store's Load, so the piece count
        // checked next is the one Load used.
        const TParallelOptions options{maxPieces, 64};
        const std::optional<TDocument> doc = ReadDocument(written.FileName, options);
        QVERIFY(doc);
        // With one piece the document is parsed whole; with four it must really split, or the case
        // would not test a split load.
        QCOMPARE(doc->Pieces > 1, maxPieces > 1);
        TStore store(written.FileName);
        store.Parallel = options;
        store.Load();
        // The dangling id lifts NextId to 51 whether the entry was read in the first piece or a
        // later one.
        QCOMPARE(store.NextId, kDangling + 1);
        const TCategory& added = store.AddCategory("New", "other", "", false);
        QCOMPARE(added.Id, kDangling + 1);
        // The new category takes id 51, so the entry that names 50 stays outside it and keeps its
        // reference.
        QCOMPARE(store.CountInCategory(added.Id), 0);
        const TExpense& entry = store.EntryAt(store.EntryCount() - 1);
        QCOMPARE(entry.CategoryId, kDangling);
        QVERIFY(!store.FindCategory(kDangling));
    }

    // Defaults for a category member that is missing or of the wrong type: id 0, expense, name
    // "?", icon "other" and an empty colour. The type must be exactly "income". For repeated
    // members the first counts even when its type is wrong. An id keeps its low 32 bits as a
    // signed value: 4294967297 becomes 1 and 2147483648 becomes INT32_MIN.
    void categoryMembers_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("isIncome");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("color");
        QTest::newRow("all members")
            << R"({"id": 3, "type": "income", "name": "Salary", "icon": "work", "color": "#10B981"})"
            << 3 << true << "Salary"
            << "work"
            << "#10B981";
        QTest::newRow("no members") << "{}" << 0 << false << "?"
                                    << "other"
                                    << "";
        QTest::newRow("type Income with capital I") << R"({"type": "Income"})" << 0 << false << "?"
                                                    << "other"
                                                    << "";
        QTest::newRow("wrong types")
            << R"({"id": "3", "type": 1, "name": 5, "icon": null, "color": []})" << 0 << false
            << "?"
            << "other"
            << "";
        QTest::newRow("name is not trimmed on load")
            << R"({"name": " Food "})" << 0 << false << " Food "
            << "other"
            << "";
        QTest::newRow("first of repeated members")
            << R"({"name": "A", "name": "B", "id": 1, "id": 2})" << 1 << false << "A"
            << "other"
            << "";
        QTest::newRow("first wins even with a wrong type")
            << R"({"name": 1, "name": "B"})" << 0 << false << "?"
            << "other"
            << "";
        QTest::newRow("id in low 32 bits") << R"({"id": 4294967297})" << 1 << false << "?"
                                           << "other"
                                           << "";
        QTest::newRow("id wraps to negative like a 32-bit field")
            << R"({"id": 2147483648})" << int(INT32_MIN) << false << "?"
            << "other"
            << "";
        QTest::newRow("unknown members ignored")
            << R"({"extra": {"deep": [1, {"x": "y"}]}, "id": 8})" << 8 << false << "?"
            << "other"
            << "";
    }
    void categoryMembers() {
        QFETCH(QString, element);
        QFETCH(int, id);
        QFETCH(bool, isIncome);
        QFETCH(QString, name);
        QFETCH(QString, icon);
        QFETCH(QString, color);
        TStore store(PathOf("data.json"));
        // Wraps the element as the only item of the categories list.
        LoadText(store, "{\"categories\": [" + element.toStdString() + "]}");
        QCOMPARE(store.CategoryCount(), 1);
        const TCategory& c = store.CategoryAt(0);
        QCOMPARE(c.Id, id);
        QCOMPARE(c.IsIncome, isIncome);
        QCOMPARE(QString::fromStdString(c.Name), name);
        QCOMPARE(QString::fromStdString(c.Icon), icon);
        QCOMPARE(QString::fromStdString(c.Color), color);
    }

    // Defaults for entries: date today, created equal to the date, amount 0, category 0,
    // description empty, expense. Fractions round half to even. An amount outside 64 bits or given
    // as text becomes 0, while the entry's other members are still read, as the category values
    // show.
    void entryMembers_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<qlonglong>("amount");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QDate>("created");
        QTest::addColumn<bool>("isIncome");
        const QDate today(2025, 3, 7);
        QTest::newRow("all members")
            << R"({"id": 4, "type": "income", "date": "2025-02-28", "amount": 1250,
                  "category": 3, "description": "Pay", "created": "2025-03-01"})"
            << QDate(2025, 2, 28) << 1250LL << 3 << "Pay" << QDate(2025, 3, 1) << true;
        // With no date, the creation day also falls back to today.
        QTest::newRow("no members") << "{}" << today << 0LL << 0 << "" << today << false;
        QTest::newRow("created defaults to the date")
            << R"({"date": "2024-02-29"})" << QDate(2024, 2, 29) << 0LL << 0 << ""
            << QDate(2024, 2, 29) << false;
        QTest::newRow("12.5 rounds to even 12")
            << R"({"amount": 12.5})" << today << 12LL << 0 << "" << today << false;
        QTest::newRow("13.5 rounds to even 14")
            << R"({"amount": 13.5})" << today << 14LL << 0 << "" << today << false;
        QTest::newRow("-2.5 rounds to even -2")
            << R"({"amount": -2.5})" << today << -2LL << 0 << "" << today << false;
        QTest::newRow("12.51 rounds up")
            << R"({"amount": 12.51})" << today << 13LL << 0 << "" << today << false;
        QTest::newRow("exponent") << R"({"amount": 1.5e3})" << today << 1500LL << 0 << "" << today
                                  << false;
        QTest::newRow("largest 64-bit amount")
            << R"({"amount": 9223372036854775807})" << today << 9223372036854775807LL << 0 << ""
            << today << false;
        QTest::newRow("smallest 64-bit amount")
            << R"({"amount": -9223372036854775808})" << today << qlonglong(INT64_MIN) << 0 << ""
            << today << false;
        QTest::newRow("amount beyond 64 bits")
            << R"({"amount": 9223372036854775808})" << today << 0LL << 0 << "" << today << false;
        QTest::newRow("amount 1e19 beyond 64 bits")
            << R"({"amount": 1e19})" << today << 0LL << 0 << "" << today << false;
        QTest::newRow("amount beyond the double range")
            << R"({"amount": -1e400, "category": 2})" << today << 0LL << 2 << "" << today << false;
        QTest::newRow("zero with a huge exponent")
            << R"({"amount": 0e999, "category": 5})" << today << 0LL << 5 << "" << today << false;
        QTest::newRow("tiny fraction")
            << R"({"amount": 1e-400})" << today << 0LL << 0 << "" << today << false;
        // One followed by 400 zeros, far beyond 64 bits; the amount drops to 0 and category 6 is
        // still read.
        QTest::newRow("a 400-digit amount")
            << QString(R"({"amount": 1%1, "category": 6})").arg(QString(400, '0')) << today << 0LL
            << 6 << "" << today << false;
        QTest::newRow("amount as text")
            << R"({"amount": "1250"})" << today << 0LL << 0 << "" << today << false;
        // 4294967299 is 2^32 + 3, so the low 32 bits give category 3.
        QTest::newRow("category in low 32 bits")
            << R"({"category": 4294967299})" << today << 0LL << 3 << "" << today << false;
    }
    void entryMembers() {
        QFETCH(QString, element);
        QFETCH(QDate, date);
        QFETCH(qlonglong, amount);
        QFETCH(int, category);
        QFETCH(QString, description);
        QFETCH(QDate, created);
        QFETCH(bool, isIncome);
        TStore store(PathOf("data.json"));
        LoadText(store, "{\"expenses\": [" + element.toStdString() + "]}");
        QCOMPARE(store.EntryCount(), 1);
        const TExpense& e = store.EntryAt(0);
        // The QDate column is converted field by field to TDate for the comparison.
        QCOMPARE(e.Date, (TDate{date.year(), date.month(), date.day()}));
        QCOMPARE(e.Amount, int64_t(amount));
        QCOMPARE(e.CategoryId, category);
        QCOMPARE(QString::fromStdString(e.Description), description);
        QCOMPARE(e.Created, (TDateTime{{created.year(), created.month(), created.day()}}));
        QCOMPARE(e.IsIncome, isIncome);
    }

    // Only objects in each list become items. Numbers, text, null, booleans and arrays are
    // skipped, and so is an object nested inside an array.
    void nonObjectElementsAreSkipped() {
        TStore store(PathOf("data.json"));
        LoadText(store, R"({"categories": [1, "x", null, [], {"id": 2}, true],
                            "expenses": [5, "text", {"id": 3}, [{"id": 9}], false]})");
        QCOMPARE(store.CategoryCount(), 1);
        QCOMPARE(store.EntryCount(), 1);
        QCOMPARE(store.EntryAt(0).Id, 3);
    }

    // A list of the wrong type reads as empty, and the later repeated "categories" is ignored.
    // Settings given as an array and an admin given as a number raise no error.
    void listsOfTheWrongTypeAreEmpty() {
        TStore store(PathOf("data.json"));
        LoadText(store, R"({"categories": {"id": 2}, "expenses": "none", "settings": [],
                            "admin": 7, "categories": [{"id": 4}]})");
        QCOMPARE(store.CategoryCount(), 0); // the first "categories" counts
        QCOMPARE(store.EntryCount(), 0);
    }

    // A missing settings or admin object leaves those fields as they were. An object that is
    // present but lacks a member, or has it with the wrong type, keeps the language and currency
    // but turns incomeDefaults and highContrast off. In the admin object it clears the user and
    // sets 300000 iterations.
    void settingsAndAccount_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("incomeDefaults");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<bool>("highContrast");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("iterations");
        // The store starts with language "ar", dark false, incomeDefaults true,
        // currency "$", highContrast true, user "old" and 7 iterations.
        QTest::newRow("all members")
            << R"({"settings": {"language": "sq", "dark": true, "incomeDefaults": false,
                   "currency": "Lek", "highContrast": true}, "admin": {"user": "admin",
                   "salt": "ab", "hash": "cd", "iterations": 1000}})"
            << "sq" << true << false << "Lek" << true << "admin" << 1000;
        QTest::newRow("both absent keep the fields")
            << "{}"
            << "ar" << false << true << "$" << true << "old" << 7;
        QTest::newRow("empty objects") << R"({"settings": {}, "admin": {}})"
                                       << "ar" << false << false << "$" << false << "" << 300000;
        QTest::newRow("wrong types")
            << R"({"settings": {"language": 1, "dark": "yes", "incomeDefaults": 1,
                   "currency": null, "highContrast": "yes"}, "admin": {"user": 5,
                   "iterations": "9"}})"
            << "ar" << false << false << "$" << false << "" << 300000;
        // A number is not a boolean, so highContrast turns off; the same member inside admin is
        // ignored.
        QTest::newRow("high contrast as a number or an object is off")
            << R"({"settings": {"highContrast": 1}, "admin": {"highContrast": true}})"
            << "ar" << false << false << "$" << false << "" << 300000;
        QTest::newRow("high contrast off, then repeated on: the first counts")
            << R"({"settings": {"highContrast": false, "highContrast": true}})"
            << "ar" << false << false << "$" << false << "old" << 7;
        QTest::newRow("high contrast before the other members")
            << R"({"settings": {"highContrast": true, "language": "sq"}})"
            << "sq" << false << false << "$" << true << "old" << 7;
        // 4294967296000 is 1000 × 2^32, so its low 32 bits, and the iteration count, are 0. The
        // settings are missing and keep their earlier values.
        QTest::newRow("iterations in low 32 bits") << R"({"admin": {"iterations": 4294967296000}})"
                                                   << "ar" << false << true << "$" << true << ""
                                                   << int(int32_t(uint32_t(4294967296000ULL)));
    }
    void settingsAndAccount() {
        QFETCH(QString, document);
        QFETCH(QString, language);
        QFETCH(bool, dark);
        QFETCH(bool, incomeDefaults);
        QFETCH(QString, currency);
        QFETCH(bool, highContrast);
        QFETCH(QString, user);
        QFETCH(int, iterations);
        TStore store(PathOf("data.json"));
        store.Language = "ar";
        store.Dark = false;
        store.IncomeDefaults = true;
        store.Currency = "$";
        store.HighContrast = true;
        store.AdminUser = "old";
        store.Iterations = 7;
        LoadText(store, document.toStdString());
        QCOMPARE(QString::fromStdString(store.Language), language);
        QCOMPARE(store.Dark, dark);
        QCOMPARE(store.IncomeDefaults, incomeDefaults);
        QCOMPARE(QString::fromStdString(store.Currency), currency);
        QCOMPARE(store.HighContrast, highContrast);
        QCOMPARE(QString::fromStdString(store.AdminUser), user);
        QCOMPARE(store.Iterations, iterations);
    }

    // Every content here must make Load throw EStoreError and leave the file as it was.
    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only white space") << QByteArray(" \n\t ");
        QTest::newRow("array") << QByteArray("[]");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("string") << QByteArray("\"x\"");
        QTest::newRow("number") << QByteArray("5");
        QTest::newRow("cut short") << QByteArray(R"({"expenses": [{"id": 1})");
        QTest::newRow("text after the object") << QByteArray("{} x");
        QTest::newRow("second object") << QByteArray("{}{}");
        // The explicit length keeps the NUL and the bytes after it, which a C string would cut
        // off.
        QTest::newRow("NUL after the object") << QByteArray("{}\0 ", 4);
        QTest::newRow("NUL inside") << QByteArray("{\"a\":\0 1}", 9);
        QTest::newRow("raw NUL in a string") << QByteArray("{\"a\":\"x\0y\"}", 11);
        QTest::newRow("trailing comma") << QByteArray(R"({"a": 1,})");
        QTest::newRow("single quotes") << QByteArray("{'a': 1}");
        QTest::newRow("NaN") << QByteArray(R"({"amount": NaN})");
        QTest::newRow("lone surrogate escape") << QByteArray(R"({"a": "\ud800"})");
        // The run of 16 + offset 'x' bytes shifts the control byte across 16 positions, and the 40
        // 'y' bytes follow it inside the same string.
        for (int offset = 0; offset < 16; ++offset) {
            // A raw control character inside a string, at every alignment.
            QTest::addRow("raw 0x1B in a string, offset %d", offset)
                << "{\"a\": \"" + QByteArray(offset + 16, 'x') + "\x1b" + QByteArray(40, 'y') +
                       "\"}";
        }
        // Balanced, but 100000 levels deep, beyond the nesting limit; 5000 levels still load in
        // hostileButValidInputLoads.
        QTest::newRow("nesting beyond ten thousand")
            << QByteArray("{\"a\":") + QByteArray(100000, '[') + QByteArray(100000, ']') + "}";
        QTest::newRow("deep unclosed nesting") << QByteArray(1000000, '[');
        QTest::newRow("huge number that is cut short") << QByteArray(R"({"a": 1e999)");
    }
    void damagedFiles() {
        QFETCH(QByteArray, content);
        TStore store(PathOf("data.json"));
        // Built with an explicit size so embedded NULs reach the file.
        const std::string text(content.constData(), size_t(content.size()));
        WriteTextFile(store.FileName, text);
        try {
            store.Load();
            QFAIL("no error raised");
        } catch (const EStoreError& e) {
            // The message names the full path of the damaged file.
            QCOMPARE(QString(e.what()), "The data file is damaged: " + FDir->filePath("data.json"));
        }
        QCOMPARE(*ReadTextFile(store.FileName), text); // untouched
    }

    // The last list is never closed, so the document is damaged.
    void damagedFileLeavesSettingsAlone() {
        TStore store(PathOf("data.json"));
        store.AddEntry(kToday, 1, 0, "", false);
        try {
            LoadText(store, R"({"settings": {"language": "sq"}, "expenses": [{"id": 1}] )");
        } catch (const EStoreError&) {
        }
        // The language from the damaged file is not applied and stays at the new store's "en". The
        // entry added before is gone, so the entries are cleared even though the load failed.
        QCOMPARE(store.Language, std::string("en"));
        QCOMPARE(store.EntryCount(), 0);
    }

    void hostileButValidInputLoads() {
        TStore store(PathOf("data.json"));
        // Nesting within the limit, invalid UTF-8, NUL escapes, a byte order mark.
        const std::string nested = std::string(5000, '[') + std::string(5000, ']');
        LoadText(store, "\xEF\xBB\xBF{\"junk\": " + nested +
                            ", \"expenses\": [{\"description\": \"a\xFF\xC0\xAFz\\u0000!\"}],"
                            " \"categories\": [{\"name\": \"\xED\xA0\x80x\xF4\x90\x80\x80\"}]}");
        QCOMPARE(store.EntryCount(), 1);
        QCOMPARE(store.EntryAt(0).Description,
                 std::string("a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz\0!", 13));
        QCOMPARE(store.CategoryAt(0).Name,
                 std::string("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD\xEF"
                             "\xBF\xBD\xEF\xBF\xBD"));
        // The replacement keeps the file loadable after a save.
        store.Save();
        TStore again(store.FileName);
        again.Load();
        QCOMPARE(again.EntryAt(0).Description, store.EntryAt(0).Description);
    }

    void hundredMegabyteFile() {
        TStore store(PathOf("data.json"));
        std::string text = "{\"expenses\": [{\"id\": 1, \"description\": \"";
        // 100u << 20 is 104857600 bytes of description in one string.
        text.append(100u << 20, 'x');
        text += "\"}]}";
        LoadText(store, text);
        QCOMPARE(store.EntryCount(), 1);
        QCOMPARE(store.EntryAt(0).Description.size(), size_t(100u << 20));
    }

    void unreadableFileRaisesTheFileError() {
        TStore store(PathOf("data.json"));
        WriteTextFile(store.FileName, "{}");
        {
            // Makes every read step fail with EIO while the scope lives; other steps report 0 and
            // go ahead.
            const TFileFaultScope faults(
                [](TFileStep step, const std::string&) { return step == fsRead ? EIO : 0; });
            // A read failure surfaces as std::system_error, not as the "damaged" EStoreError.
            QVERIFY_THROWS_EXCEPTION(std::system_error, store.Load());
        }
        QCOMPARE(*ReadTextFile(store.FileName), std::string("{}"));
    }

    // Checks the exact written text: two-space indentation and the member order format, app,
    // nextId, settings, admin, then the lists. The settings shown are those of a new store apart
    // from the fields set here.
    void documentLayout() {
        TStore store(PathOf("data.json"));
        const TCategory& food = store.AddCategory("Food", "food", "#F97316", false);
        store.AddEntry(TDate{2025, 3, 1}, 1250, food.Id, "Lunch", false);
        store.Salt = "ab";
        store.Hash = "cd";
        store.AdminUser = "admin";
        store.Iterations = 300000;
        const std::string entries = kEntriesText;
        QCOMPARE(store.BuildDocument(true), std::string(R"({
  "format": 1,
  "app": "Quorvel",
  "nextId": 3,
  "settings": {
    "language": "en",
    "dark": true,
    "incomeDefaults": false,
    "currency": "€"
  },
  "admin": {
    "user": "admin",
    "salt": "ab",
    "hash": "cd",
    "iterations": 300000
  },)") + entries);
        // The export form: only the currency, no account, and the moment.
        QCOMPARE(store.BuildDocument(false), std::string(R"({
  "format": 1,
  "app": "Quorvel",
  "nextId": 3,
  "settings": {
    "currency": "€"
  },
  "exported": "2025-03-07 09:05",)") + entries);

        // High contrast is the settings' last member, written only when on,
        // and stays out of the export like the other personal settings.
        store.HighContrast = true;
        // When on, highContrast follows the currency; the currency line therefore gains a comma.
        const std::string full = store.BuildDocument(true);
        QVERIFY(full.find(R"(    "currency": "€",
    "highContrast": true
  },
  "admin": {)") != std::string::npos);
        QVERIFY(store.BuildDocument(false).find("highContrast") == std::string::npos);
    }

    void loadAndSaveKeepTheFileByteForByte_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("highContrast");
        // A file written before high contrast existed carries no such member
        // and must come back exactly as it was.
        QTest::newRow("without high contrast") << R"("language": "sq",
    "dark": false,
    "incomeDefaults": true,
    "currency": "Lek")" << false;
        QTest::newRow("with high contrast on") << R"("language": "en",
    "dark": true,
    "incomeDefaults": false,
    "currency": "€",
    "highContrast": true)" << true;
    }
    // Loading and saving must write the same bytes back. In the first row that means a file
    // without highContrast must not gain the member.
    void loadAndSaveKeepTheFileByteForByte() {
        QFETCH(QString, settings);
        QFETCH(bool, highContrast);
        // The settings text is inserted after the raw string's indentation, so each data row
        // carries its own indentation for the lines after its first.
        const std::string text = R"({
  "format": 1,
  "app": "Quorvel",
  "nextId": 3,
  "settings": {
    )" + settings.toStdString() +
                                 R"(
  },
  "admin": {
    "user": "admin",
    "salt": "ab",
    "hash": "cd",
    "iterations": 300000
  },)" + std::string(kEntriesText);
        TStore store(PathOf("data.json"));
        LoadText(store, text);
        QCOMPARE(store.HighContrast, highContrast);
        store.Save();
        // value_or turns a missing file into an empty string, so the comparison fails instead of
        // throwing.
        QCOMPARE(ReadTextFile(store.FileName).value_or(std::string()), text);
    }

    // Budgets map category ids to amounts, with 0 as the total. A key is kept only if it is
    // written exactly as a plain decimal id (no sign, leading zero, blank, fraction or exponent)
    // of the total or an existing expense category. Values must be whole amounts from 1 to
    // 99999999999999. For a repeated key the first counts even when its value is bad, so the later
    // valid 900 or 5 is dropped too.
    void budgetMembers_data() {
        QTest::addColumn<QString>("budgets"); // the member's value
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const char* budgets, const char* expected) {
            QTest::newRow(name) << QString(budgets) << QString(expected);
        };
        // Category 1 is an expense category, 2 an income one; 0 is the total.
        row("total and a category", R"({"0": 200000, "1": 40000})", "0=200000 1=40000");
        row("empty", "{}", "");
        row("wrong type: array", "[[1, 40000]]", "");
        row("wrong type: number", "40000", "");
        row("values of the wrong type", R"({"0": "200000", "1": true, "3": null, "1": 5})", "");
        row("a damaged value loses only itself", R"({"0": {"1": 7}, "1": [40000], "1": 900})", "");
        row("one bad value among good ones", R"({"0": [], "1": 40000})", "1=40000");
        row("first of repeated keys", R"({"1": 40000, "1": 50000})", "1=40000");
        row("income category", R"({"2": 40000})", "");
        row("unknown category", R"({"9": 40000, "-1": 5})", "");
        // Unlike other ids, "4294967297" is not cut to its low 32 bits; it is dropped.
        row("keys that are no written id",
            R"({"01": 1, "+1": 2, " 1": 3, "1.0": 4, "1e0": 5, "": 6, "-0": 7,
                "4294967297": 8, "x": 9})",
            "");
        row("amounts out of range", R"({"0": 0, "1": -5})", "");
        row("largest amount", R"({"0": 99999999999999, "1": 100000000000000})", "0=99999999999999");
        row("amount beyond 64 bits", R"({"0": 99999999999999999999})", "");
        // 1.5 rounds half to even and gives 2.
        row("a fraction rounds as everywhere", R"({"1": 1.5})", "1=2");
    }
    void budgetMembers() {
        QFETCH(QString, budgets);
        QFETCH(QString, expected);
        TStore store(PathOf("data.json"));
        LoadText(store, R"({"categories": [{"id": 1, "name": "Food"},
                                           {"id": 2, "type": "income", "name": "Pay"}],
                            "expenses": [{"id": 3, "category": 1}], "budgets": )" +
                            budgets.toStdString() + "}");
        QStringList got;
        // Budgets is read in ascending id order, which the expected text "0=… 1=…" relies on.
        for (const auto& [id, amount] : store.Budgets)
            got << QString("%1=%2").arg(id).arg(amount);
        QCOMPARE(got.join(' '), expected);
        // The rest of the file is read as always.
        QCOMPARE(store.CategoryCount(), 2);
        QCOMPARE(store.EntryCount(), 1);
    }

    void budgetsFollowTheEntriesAndRoundTripExactly() {
        // Written after the entry list, ids ascending, in the export too.
        TStore store(PathOf("data.json"));
        const TCategory& food = store.AddCategory("Food", "food", "#F97316", false);
        store.AddEntry(TDate{2025, 3, 1}, 1250, food.Id, "Lunch", false);
        // Food's id is 1; kTotalBudget is the key written as "0".
        store.SetBudget(food.Id, 40000);
        store.SetBudget(kTotalBudget, 200000);
        const std::string tail = R"(
  ],
  "budgets": {
    "0": 200000,
    "1": 40000
  }
})";
        // Both the full form and the export form end with the same budgets member after the entry
        // list.
        for (const bool full : {true, false}) {
            const std::string text = store.BuildDocument(full);
            QCOMPARE(text.substr(text.size() - tail.size()), tail);
        }
        // A file with budgets comes back byte for byte, and so do its budgets.
        store.Save();
        const std::string saved = ReadTextFile(store.FileName).value_or(std::string());
        TStore loaded(store.FileName);
        loaded.Load();
        QCOMPARE(loaded.Budgets, store.Budgets);
        loaded.Save();
        QCOMPARE(ReadTextFile(store.FileName).value_or(std::string()), saved);
        // Without budgets the member is not written at all.
        loaded.SetBudget(food.Id, 0);
        loaded.SetBudget(kTotalBudget, 0);
        QVERIFY(loaded.BuildDocument(true).find("budgets") == std::string::npos);
    }

    // A store with no account writes no "admin" member, and its empty lists are written inline as
    // [].
    void emptyStoreDocument() {
        TStore store(PathOf("data.json"));
        const std::string text = store.BuildDocument(true);
        QVERIFY(text.find("\"admin\"") == std::string::npos);
        QVERIFY(text.find("\"categories\": []") != std::string::npos);
        QVERIFY(text.find("\"expenses\": []") != std::string::npos);
        // rfind with position 0 only checks whether the text starts with '{'.
        QVERIFY(text.rfind("{", 0) == 0); // no byte order mark
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("description");
        QTest::newRow("quotes") << R"(He said "hi" and 'bye')";
        QTest::newRow("backslashes") << R"(C:\path\to\file \\ \n \u0041)";
        QTest::newRow("line breaks and tabs") << "one\ntwo\r\nthree\tfour";
        QTest::newRow("Albanian") << QString::fromUtf8("Çaj në kafenë, gjellë e ëmbël");
        QTest::newRow("Arabic") << QString::fromUtf8("مصاريف الطعام في المطعم");
        // The literal is split after \x1f because a following "b" would be read as another hex
        // digit of the escape.
        QTest::newRow("mixed with control characters")
            << QString::fromUtf8("a\x01\x1f"
                                 "b \u20AC / </script> \U0001F600");
        // Long enough that the control characters fall inside whole
        // 16-byte blocks, wherever the text starts.
        QTest::newRow("control characters 0x1A to 0x1F in a long text")
            << QString::fromUtf8("0123456789abcdef0123456789abcdef\x1a\x1b\x1c\x1d\x1e\x1f"
                                 "0123456789abcdef0123456789abcdef\x1a\x1b\x1c\x1d\x1e\x1f!");
        QTest::newRow("empty") << "";
    }
    void roundTrip() {
        QFETCH(QString, description);
        const std::string text = description.toStdString();
        TStore store(PathOf("data.json"));
        store.Language = "sq";
        store.Currency = "Lek";
        store.Dark = false;
        store.IncomeDefaults = true;
        // The empty case uses "x" as the category name and leaves its description empty.
        const TCategory& cat =
            store.AddCategory(text.empty() ? "x" : text, "gift", "#EC4899", true);
        // The magnitude is 2^53 + 1, which a double can't hold, so the comparison below shows that
        // amounts are written and read as exact integers.
        TExpense& e = store.AddEntry(TDate{2024, 2, 29}, -9007199254740993LL, cat.Id, "", true);
        e.Description = text; // untrimmed, as an edit can leave it
        store.Save();

        TStore loaded(store.FileName);
        loaded.Load();
        QCOMPARE(loaded.Language, std::string("sq"));
        QCOMPARE(loaded.Currency, std::string("Lek"));
        QVERIFY(!loaded.Dark);
        QVERIFY(loaded.IncomeDefaults);
        QVERIFY(!loaded.HasAccount());
        QCOMPARE(loaded.NextId, store.NextId);
        QCOMPARE(loaded.EntryCount(), 1);
        const TExpense& back = loaded.EntryAt(0);
        QCOMPARE(QString::fromStdString(back.Description), description);
        QCOMPARE(back.Id, e.Id);
        QCOMPARE(back.Date, e.Date);
        QCOMPARE(back.Amount, e.Amount);
        QCOMPARE(back.CategoryId, cat.Id);
        QVERIFY(back.IsIncome);
        // The creation moment is saved as a day only, so the time of FixedNow is lost.
        QCOMPARE(back.Created, (TDateTime{kToday})); // only the day survives
        QCOMPARE(loaded.CategoryAt(0).Name, cat.Name);
        // Rebuilding the document from the loaded store gives the same text as the original.
        QCOMPARE(loaded.BuildDocument(true), store.BuildDocument(true));
    }

    void loadSortsAndKeepsFileOrder() {
        TStore store(PathOf("data.json"));
        // "A" and "a" sort ahead of "b" and are equal when case is ignored, so the file order of
        // ids 2 and 3 decides between them.
        LoadText(store, R"({"categories": [{"id": 1, "name": "b"}, {"id": 2, "name": "A"},
                            {"id": 3, "name": "a"}],
                            "expenses": [{"id": 9}, {"id": 4}, {"id": 6}]})");
        QCOMPARE(store.CategoryAt(0).Id, 2); // equal names keep their file order
        QCOMPARE(store.CategoryAt(1).Id, 3);
        QCOMPARE(store.CategoryAt(2).Id, 1);
        // The entries, all on the same default day, stay in file order: 9, 4, 6.
        QCOMPARE(store.EntryAt(0).Id, 9);
        QCOMPARE(store.EntryAt(2).Id, 6);
    }
};

// No application object is needed for these slots.
QTEST_APPLESS_MAIN(TDataFileTest)
#include "tst_datafile.moc"
