// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the document in pieces: whatever their size, together they must be
// exactly what one PrettyWriter writes, and a sink that fails must end the
// writing cleanly.

#include "lang/Calendar_p.h"
#include "store/DayText.h"
#include "store/DocumentWriter.h"
#include "store/Store.h"
#include "support_files.h"
#include "tests/SettingScope.h"

#include <QTemporaryDir>
#include <QtTest>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <climits>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Gives the store its seeded expense categories and then `entries` entries. Entry i falls on the
// i-th day after 2024-01-01 and has amount 100*i-7, so the amounts run -7, 93, 193 and on. Its
// descriptions cycle through four texts holding quotes, a backslash, a newline, control bytes,
// non-ASCII letters and an empty text, and the last argument is true for i = 0, 3, 6 and so on.
void Fill(TStore& store, int entries) {
    store.SeedExpenseCategories();
    const char* const descriptions[] = {"Lunch", "a \"q\" \\ \n\x01\x1f ë ع", "", "gjellë"};
    for (int i = 0; i < entries; ++i) {
        // The index wraps with the modulo, so with four categories entry 6 takes category 2.
        const TCategory& c = store.CategoryAt(i % store.CategoryCount());
        store.AddEntry(AddDays(TDate{2024, 1, 1}, i), 100 * i - 7, c.Id, descriptions[i % 4],
                       i % 3 == 0);
    }
}

// The text one PrettyWriter (indent 2) writes for the same JSON document.
std::string Rewritten(const std::string& text) {
    // The explicit length keeps the whole text even past a NUL byte, and a parse error returns a
    // marker, so invalid output makes the comparison fail.
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError())
        return "not JSON";
    rapidjson::StringBuffer out;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(out);
    // PrettyWriter indents by four spaces unless told otherwise, and the writer under test uses
    // two.
    writer.SetIndent(' ', 2);
    doc.Accept(writer);
    return std::string(out.GetString(), out.GetSize());
}

// The document as RapidJSON's PrettyWriter wrote it before the writer had a
// formatter of its own: the form every data file in use has, which the
// writer must keep to the byte.
class TPrettyForm : public rapidjson::PrettyWriter<rapidjson::StringBuffer> {
public:
    // Uses the same two-space indent as Rewritten; Text passes the length explicitly, so texts
    // with NUL bytes or views with no terminator are written whole.
    explicit TPrettyForm(rapidjson::StringBuffer& out) : PrettyWriter(out) { SetIndent(' ', 2); }
    void Text(std::string_view text) { String(text.data(), rapidjson::SizeType(text.size())); }
    // A date is written as the string DayText makes of it.
    void Day(const TDate& day) { Text(DayText(day)); }
};

// Builds the reference document key by key, in the order the writer must follow: format, app,
// nextId, settings, the account when full and one exists, the stamp when not full, then categories
// and entries. With full set it gives the data-file form with language, theme and account;
// otherwise those are left out and "exported" is added.
std::string PrettyDocument(const TStore& store, bool full) {
    rapidjson::StringBuffer out;
    TPrettyForm w(out);
    w.StartObject();
    w.Key("format");
    w.Int(1);
    w.Key("app");
    w.Text("Quorvel");
    w.Key("nextId");
    w.Int(store.NextId);
    w.Key("settings");
    w.StartObject();
    if (full) {
        w.Key("language");
        w.Text(store.Language);
        w.Key("dark");
        w.Bool(store.Dark);
        w.Key("incomeDefaults");
        w.Bool(store.IncomeDefaults);
    }
    w.Key("currency");
    w.Text(store.Currency);
    // highContrast appears only in the full form and only when set, so a false value leaves no key
    // at all.
    if (full && store.HighContrast) {
        w.Key("highContrast");
        w.Bool(true);
    }
    w.EndObject();
    // HasAccount decides whether the admin object is written at all.
    if (full && store.HasAccount()) {
        w.Key("admin");
        w.StartObject();
        w.Key("user");
        w.Text(store.AdminUser);
        w.Key("salt");
        w.Text(store.Salt);
        w.Key("hash");
        w.Text(store.Hash);
        w.Key("iterations");
        w.Int(store.Iterations);
        w.EndObject();
    }
    if (!full) {
        w.Key("exported");
        // The test pins Now() with its clock scope, so this stamp and the writer's come out as the
        // same text.
        w.Text(ExportStampText(Now()));
    }
    w.Key("categories");
    w.StartArray();
    for (const TCategory& c : store.Categories) {
        w.StartObject();
        w.Key("id");
        w.Int(c.Id);
        w.Key("type");
        w.Text(c.IsIncome ? "income" : "expense");
        w.Key("name");
        w.Text(c.Name);
        w.Key("icon");
        w.Text(c.Icon);
        w.Key("color");
        w.Text(c.Color);
        w.EndObject();
    }
    w.EndArray();
    w.Key("expenses");
    w.StartArray();
    for (const TExpense& e : store.Entries) {
        w.StartObject();
        w.Key("id");
        w.Int(e.Id);
        w.Key("type");
        w.Text(e.IsIncome ? "income" : "expense");
        w.Key("date");
        w.Day(e.Date);
        w.Key("amount");
        // Int64, since the extreme-numbers row spans the whole 64-bit range of amounts.
        w.Int64(e.Amount);
        w.Key("category");
        w.Int(e.CategoryId);
        w.Key("description");
        w.Text(e.Description);
        w.Key("created");
        w.Day(e.Created.Date);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return std::string(out.GetString(), out.GetSize());
}

// Every byte value once, NUL included, in one text.
std::string AllBytes() {
    // Bytes run in ascending order; from 0x80 up they are not valid UTF-8 on their own, so every
    // text also carries broken UTF-8.
    std::string text;
    for (int c = 0; c < 256; ++c)
        text.push_back(char(c));
    return text;
}

// A fixed moment for TClockScope, so the "exported" stamp is the same in every write of a test.
TDateTime FixedNow() {
    return {{2026, 3, 9}, 7, 5, 0};
}

using TStoreSetUp = std::function<void(TStore&)>;

} // namespace

// addColumn and QFETCH can hold a TStoreSetUp only once it is declared as a metatype.
Q_DECLARE_METATYPE(TStoreSetUp)

class TDocumentWriterTest : public QObject {
    Q_OBJECT

private slots:
    // At one byte per piece the writer hands over a piece for each category and entry; 500 bytes
    // groups a few entries per piece, and the last row uses the writer's default size.
    void piecesMakeOneDocument_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("pieceBytes");
        QTest::newRow("no entries, one byte per piece") << 0 << 1;
        QTest::newRow("a piece per entry") << 9 << 1;
        QTest::newRow("a few entries per piece") << 10 << 500;
        QTest::newRow("defaults") << 10 << int(kDocumentPieceBytes);
    }
    // For both forms the pieces are joined in order and must equal what PrettyWriter makes of the
    // same JSON, so a piece boundary may not drop, repeat or reformat bytes.
    void piecesMakeOneDocument() {
        QFETCH(int, entries);
        QFETCH(int, pieceBytes);
        // With an empty file name the store is only filled and written to the sink, never saved.
        TStore store("");
        Fill(store, entries);
        for (const bool full : {true, false}) {
            std::string text;
            WriteDocument(
                store, full, [&](std::string_view piece) { text += piece; }, size_t(pieceBytes));
            QCOMPARE(text, Rewritten(text));
        }
    }

    // Each row is a function that prepares an empty store, so rows can set members that Fill
    // leaves alone.
    void writesThePrettyWriterForm_data() {
        QTest::addColumn<TStoreSetUp>("setUp");
        QTest::newRow("empty store") << TStoreSetUp([](TStore&) {});
        QTest::newRow("categories, no entries")
            << TStoreSetUp([](TStore& s) { s.SeedExpenseCategories(); });
        QTest::newRow("entries, no categories") << TStoreSetUp([](TStore& s) {
            s.AddEntry(TDate{2025, 1, 2}, 5, 0, "x", false);
            // Category id 0 and the absent id 99 check that entries are written with their ids as
            // stored, whatever categories exist.
            s.AddEntry(TDate{2025, 1, 3}, 6, 99, "", true);
        });
        QTest::newRow("every member") << TStoreSetUp([](TStore& s) {
            Fill(s, 12);
            s.SeedIncomeCategories();
            s.AdminUser = "admin \"root\"";
            s.Salt = "00ff";
            s.Hash = "abcdef";
            s.Iterations = 300000;
            s.HighContrast = true;
            s.Dark = false;
            s.Language = "sq";
            // A non-ASCII letter and a tab in the currency must be escaped alike by both writers.
            s.Currency = "L\u00EB\t";
        });
        QTest::newRow("every byte in every text") << TStoreSetUp([](TStore& s) {
            const std::string all = AllBytes();
            s.AdminUser = all;
            s.Salt = all;
            s.Hash = all;
            s.Language = all;
            s.Currency = all;
            s.AddCategory(all, all, all, false);
            // The description is set on the entry AddEntry returns, so it holds the raw bytes and
            // not whatever AddEntry might make of them.
            s.AddEntry(TDate{2025, 5, 6}, 1, 1, "x", false).Description = all;
        });
        QTest::newRow("escapes and unicode") << TStoreSetUp([](TStore& s) {
            // Besides JSON's own escapes, these include byte sequences that are not valid UTF-8
            // and characters outside ASCII.
            const char* const texts[] = {"\"",
                                         "\\",
                                         "/",
                                         "a\"b\\c",
                                         "\b\f\n\r\t",
                                         "\x7f",
                                         "ë ع 中 \xF0\x9F\x98\x80",
                                         "\xC3",
                                         "\xFF\xFE",
                                         "\xED\xA0\x80",
                                         "\u2028\u2029",
                                         "trailing \\",
                                         "\"\"\"",
                                         "\x1f\x01"};
            for (const char* text : texts)
                s.AddEntry(TDate{2025, 5, 6}, 1, 1, "", false).Description = text;
            // Built with length 3, so the NUL between a and b stays in the description.
            s.AddEntry(TDate{2025, 5, 6}, 1, 1, "", false).Description = std::string("a\0b", 3);
        });
        // Amounts at and next to the 64-bit limits, with the category id, entry ids, a category
        // id, NextId and Iterations at the 32-bit limits.
        QTest::newRow("extreme numbers") << TStoreSetUp([](TStore& s) {
            for (const int64_t amount : {INT64_MIN, INT64_MIN + 1, int64_t(-1), int64_t(0),
                                         int64_t(INT32_MAX) + 1, INT64_MAX}) {
                TExpense& e = s.AddEntry(TDate{2025, 5, 6}, amount, INT32_MIN, "n", amount < 0);
                // Ids are set after AddEntry, so they are not the ones the store hands out.
                e.Id = amount < 0 ? INT32_MIN : INT32_MAX;
            }
            s.AddCategory("c", "i", "", true).Id = INT32_MIN;
            s.NextId = INT32_MAX;
            s.Iterations = INT32_MIN;
            s.AdminUser = "u";
            s.Salt = "s";
            s.Hash = "h";
        });
        // Years, months and days that are negative, zero or wider than four and two digits; both
        // sides must turn them into the same text.
        QTest::newRow("days outside the pattern") << TStoreSetUp([](TStore& s) {
            s.AddEntry(TDate{-5, 0, 0}, 1, 1, "a", false);
            TExpense& e = s.AddEntry(TDate{10000, 100, 7}, 1, 1, "b", false);
            e.Created.Date = TDate{2025, -1, 123};
            s.AddEntry(TDate{0, 1, 1}, 1, 1, "c", false).Created.Date = TDate{9999, 99, 99};
        });
    }
    // For each prepared store, both forms and three piece sizes must give, byte for byte, the text
    // PrettyDocument builds.
    void writesThePrettyWriterForm() {
        QFETCH(TStoreSetUp, setUp);
        // The clock is pinned before any write, so WriteDocument and PrettyDocument read the same
        // Now() for the export form.
        const TClockScope clock(FixedNow);
        TStore store("");
        setUp(store);
        for (const bool full : {true, false}) {
            for (const size_t pieceBytes : {size_t(1), size_t(300), kDocumentPieceBytes}) {
                std::string text;
                WriteDocument(
                    store, full, [&](std::string_view piece) { text += piece; }, pieceBytes);
                QCOMPARE(text, PrettyDocument(store, full));
            }
        }
    }

    // Save must put exactly BuildDocument(true) in the data file, so the saved file has the full
    // form the other tests check.
    void saveWritesTheBuiltDocument() {
        QTemporaryDir dir;
        TStore store(dir.filePath("data.json").toStdString());
        Fill(store, 25);
        store.Save();
        QCOMPARE(*ReadTextFile(store.FileName), store.BuildDocument(true));
    }

    // A share of 0.0 fails on the first piece and 1.0 on the last, with the others in between.
    void failingSinkEndsTheWriting_data() {
        QTest::addColumn<double>("share"); // where the failing hand-over lies
        QTest::newRow("first piece") << 0.0;
        QTest::newRow("among the categories") << 0.1;
        QTest::newRow("among the entries") << 0.5;
        QTest::newRow("last piece") << 1.0;
    }
    void failingSinkEndsTheWriting() {
        QFETCH(double, share);
        TStore store("");
        Fill(store, 20);
        constexpr size_t kPieceBytes = 1; // a piece per category and entry
        int total = 0;
        // A first run with a counting sink finds how many pieces the full document takes at one
        // byte per piece.
        WriteDocument(
            store, true, [&](std::string_view) { ++total; }, kPieceBytes);
        // With 30 pieces and share 0.5, failAt is int(0.5*29) = 14, so the fifteenth hand-over
        // throws; share 1.0 gives 29, the last piece.
        const int failAt = int(share * (total - 1));
        int pieces = 0;
        std::string written;
        const auto sink = [&](std::string_view piece) {
            // pieces also counts the call that throws, since the increment comes before the throw.
            if (pieces++ == failAt)
                throw std::runtime_error("disk full");
            written += piece;
        };
        // The sink's exception must leave WriteDocument as the same type.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, WriteDocument(store, true, sink, kPieceBytes));
        // One call more than failAt means the writer called the sink no further after it threw.
        QCOMPARE(pieces, failAt + 1);
        // The pieces the sink accepted before it failed must form the start of the full document.
        QVERIFY(store.BuildDocument(true).starts_with(written));
    }
};

// Runs the tests without any application object, since none of them needs one.
QTEST_APPLESS_MAIN(TDocumentWriterTest)
#include "tst_documentwriter.moc"
