// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing a large document in pieces on several threads: whatever the text,
// the store must come out exactly as from parsing it whole, and a cut in the
// wrong place must never be trusted.

#include "store/DocumentReader.h"
#include "store/Store.h"
#include "support_files.h"
#include "tests/SettingScope.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace {

TDateTime FixedNow() {
    return {{2025, 3, 7}, 9, 5, 42};
}

// A data file in the layout the program writes: every category and
// `entries` entries with descriptions that look like the text between two
// entries, once escaped.
std::string WrittenDocument(int entries, int extraCategories = 0) {
    TStore store("");
    store.SeedExpenseCategories();
    store.SeedIncomeCategories();
    for (int i = 0; i < extraCategories; ++i)
        store.AddCategory("Category " + std::to_string(i), "other", "#64748B", i % 2 == 0);
    const char* const descriptions[] = {"Lunch", "x\n    },\n    {\n      \"id\": 7", "",
                                        "مطعم \"big\" a\\b", "gjellë në kafe"};
    for (int i = 0; i < entries; ++i) {
        const TCategory& c = store.CategoryAt(i % store.CategoryCount());
        store.AddEntry(AddDays(TDate{2024, 1, 1}, i), 100 * i + 7, c.Id, descriptions[i % 5],
                       c.IsIncome);
    }
    store.AdminUser = "admin";
    store.Salt = "000102030405060708090a0b0c0d0e0f";
    store.Hash = "56909f5b84b82d159f1aa0eefbd0c75a1ded730c34fca15e7328cec6e0565374";
    store.Iterations = 300000;
    return store.BuildDocument(true);
}

// The text with `from` replaced by `to` at its first occurrence after the
// given share of the text (so in one of the later pieces).
std::string ReplacedAfter(std::string text, double share, std::string_view from,
                          std::string_view to) {
    const size_t at = text.find(from, size_t(double(text.size()) * share));
    if (at == std::string::npos)
        qFatal("fixture text not found");
    return text.replace(at, from.size(), to);
}

// The text with `member` added as the top level's first member.
std::string WithFirstMember(const std::string& text, std::string_view member) {
    return "{\n  " + std::string(member) + "," + text.substr(1);
}

// The text with `member` added as the top level's last member.
std::string WithLastMember(const std::string& text, std::string_view member) {
    const size_t close = text.rfind('}');
    return text.substr(0, close) + ",\n  " + std::string(member) + "\n}";
}

std::string Nested(int depth) {
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

} // namespace

class TDocumentReaderTest : public QObject {
    Q_OBJECT

    const TClockScope FClock{FixedNow};
    std::unique_ptr<QTemporaryDir> FDir;

    // Loads the text as a data file parsed in at most maxPieces pieces.
    struct TLoaded {
        std::string Document; // what the loaded store writes, or "damaged"
        size_t Pieces = 1;    // how many pieces the text was parsed in
    };
    TLoaded Loaded(const std::string& text, int maxPieces) {
        const TParallelOptions options{maxPieces, 1};
        const std::string path = FDir->filePath("data.json").toStdString();
        WriteTextFile(path, text);
        TLoaded loaded;
        if (const std::optional<TDocument> doc = ReadDocument(path, options))
            loaded.Pieces = doc->Pieces;
        TStore store(path);
        store.Parallel = options;
        try {
            store.Load();
            loaded.Document = store.BuildDocument(true);
        } catch (const EStoreError&) {
            loaded.Document = "damaged";
        }
        return loaded;
    }

private slots:
    void init() {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }

    void piecesGiveTheWholeParse_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("split");   // whether the pieces are trusted
        QTest::addColumn<bool>("damaged"); // the outcome of either way
        const std::string written = WrittenDocument(60);
        const auto row = [](const char* name, const std::string& text, bool split, bool damaged) {
            QTest::newRow(name) << QByteArray::fromStdString(text) << split << damaged;
        };
        row("written file", written, true, false);
        row("byte order mark", "\xEF\xBB\xBF" + written, true, false);
        {
            std::string undated = written;
            for (size_t at; (at = undated.find("\"date\"")) != std::string::npos;)
                undated.replace(at, 6, "\"when\"");
            row("entries without a day take today's", undated, true, false);
        }
        // A piece refuses numbers beyond the double range; the whole parse reads them.
        row("huge number in a later piece",
            ReplacedAfter(written, 0.8, "\"amount\": ", "\"amount\": 1e999, \"x\": "), false,
            false);
        row("nesting at the limit inside an entry",
            ReplacedAfter(written, 0.8, "\"amount\"", "\"junk\": " + Nested(9997) + ", \"amount\""),
            true, false);
        row("nesting beyond the limit inside an entry",
            ReplacedAfter(written, 0.8, "\"amount\"", "\"junk\": " + Nested(9998) + ", \"amount\""),
            false, true);

        // The budgets stand after the entry list, where the last piece reads
        // them; any doubt about them sends the text to the whole parse.
        const std::string budgets = "\"budgets\": {\n    \"0\": 200000,\n    \"1\": 40000\n  }";
        row("budgets after the entry list", WithLastMember(written, budgets), true, false);
        row("budgets of the wrong type after the entry list",
            WithLastMember(written, "\"budgets\": [1, 2]"), true, false);
        row("budgets before the entries and after",
            WithLastMember(WithFirstMember(written, "\"budgets\": {\"1\": 5}"), budgets), false,
            false);
        row("budgets and an unknown member after the entry list",
            WithLastMember(WithLastMember(written, budgets), "\"junk\": 1"), false, false);
        row("budgets and more entries after the entry list",
            WithLastMember(WithLastMember(written, budgets), "\"expenses\": []"), false, false);
        row("budgets cut short", WithLastMember(written, "\"budgets\": {\"1\": 5"), false, true);
        row("budgets followed by text", WithLastMember(written, budgets) + "x", false, true);

        // Cuts that a piece must refuse. Where a cut could also fall
        // elsewhere, the odd part takes up most of the text.
        // Members after the entry list: the last piece reads them as an
        // object of their own when they are written there ("recurring",
        // "budgets"); any other goes to the whole parse.
        row("unknown member after the entry list", WithLastMember(written, "\"junk\": 1"), false,
            false);
        row("recurring after the entry list",
            WithLastMember(written, "\"recurring\": [{\"id\": 990, \"rule\": \"P2W\"}]"), true,
            false);
        row("settings after the entry list",
            WithLastMember(written, "\"settings\": {\"currency\": \"Lek\"}"), false, false);
        row("recurring before and after the entry list",
            WithLastMember(WithFirstMember(written, "\"recurring\": [{\"id\": 991}]"),
                           "\"recurring\": [{\"id\": 990}]"),
            false, false);
        row("damaged member after the entry list",
            WithLastMember(written, "\"recurring\": [{\"id\": }]"), false, true);
        row("second entry list",
            WithLastMember(written, "\"expenses\": [\n    {\n      \"id\": 999\n    },\n    {\n"
                                    "      \"id\": 998\n    }\n  ]"),
            false, false);
        row("cuts in the category list", WrittenDocument(2, 300), false, false);
        std::string junk = "[\n    {\n    }";
        for (int i = 0; i < 4000; ++i)
            junk += ",\n    {\n      \"id\": 5\n    }";
        junk += "\n  ]";
        row("cuts in a list nobody reads", WithFirstMember(written, "\"junk\": " + junk), false,
            false);
        row("cuts in a list nobody reads, after the entries",
            WithLastMember(written, "\"junk\": " + junk), false, false);
        row("cuts in a second entry list", WithLastMember(written, "\"expenses\": " + junk), false,
            false);
        row("cuts in a list inside an entry",
            ReplacedAfter(written, 0.1, "\"amount\"", "\"junk\": " + junk + ", \"amount\""), false,
            false);

        // Damage in a later piece.
        row("stray comma", ReplacedAfter(written, 0.6, "\"amount\": ", "\"amount\": ,"), false,
            true);
        row("NUL", ReplacedAfter(written, 0.6, "\"amount\"", std::string("\"amo\0nt\"", 8)), false,
            true);
        row("cut short", written.substr(0, written.size() - 3), false, true);
        row("text after the document", written + "x", false, true);
        row("document closed by a bracket", written.substr(0, written.rfind('}')) + "]", false,
            true);
        row("second document", written + written, false, true);
        row("list closed early",
            ReplacedAfter(written, 0.6, "\n    },\n    {\n", "\n    }],\n    {\n"), false, true);
    }
    void piecesGiveTheWholeParse() {
        QFETCH(QByteArray, content);
        QFETCH(bool, split);
        QFETCH(bool, damaged);
        const std::string text = content.toStdString();
        const TLoaded whole = Loaded(text, 1);
        QCOMPARE(whole.Pieces, size_t(1));
        QCOMPARE(whole.Document == "damaged", damaged);
        for (const int pieces : {2, 3, 8}) {
            const TLoaded cut = Loaded(text, pieces);
            QCOMPARE(cut.Document, whole.Document);
            QCOMPARE(cut.Pieces > 1, split);
        }
    }

    void readErrorsOfAnyThreadAreRaised_data() {
        QTest::addColumn<bool>("onlyOtherThreads");
        QTest::newRow("every read") << false;
        QTest::newRow("reads on other threads") << true;
    }
    void readErrorsOfAnyThreadAreRaised() {
        QFETCH(bool, onlyOtherThreads);
        const std::string path = FDir->filePath("data.json").toStdString();
        WriteTextFile(path, WrittenDocument(60));
        const std::thread::id caller = std::this_thread::get_id();
        const TFileFaultScope faults([&](TFileStep step, const std::string&) {
            const bool fails =
                step == fsRead && (!onlyOtherThreads || std::this_thread::get_id() != caller);
            return fails ? EIO : 0;
        });
        TStore store(path);
        store.Parallel = {4, 1};
        try {
            store.Load();
            QFAIL("no error raised");
        } catch (const std::system_error& e) {
            QCOMPARE(e.code().value(), EIO);
            QCOMPARE(std::string(e.what()).find("Cannot read the file " + path), size_t(0));
        }
        QCOMPARE(store.EntryCount(), 0);
    }

    void smallFilesAreParsedWhole() {
        const std::string path = FDir->filePath("data.json").toStdString();
        WriteTextFile(path, WrittenDocument(60));
        TParallelOptions options; // pieces of the default size
        options.Threads = 8;
        const std::optional<TDocument> doc = ReadDocument(path, options);
        QVERIFY(doc);
        QCOMPARE(doc->Pieces, size_t(1));
        QCOMPARE(doc->Entries.size(), size_t(60));
    }
};

QTEST_APPLESS_MAIN(TDocumentReaderTest)
#include "tst_documentreader.moc"
