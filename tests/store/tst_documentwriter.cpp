// Writing the entry list in batches, on one thread or several: the document
// must be exactly what one PrettyWriter writes, and a sink that fails must
// end the writing cleanly.

#include "store/DocumentWriter.h"
#include "store/Store.h"
#include "support_files.h"

#include <QTemporaryDir>
#include <QtTest>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr size_t kDefaultEntriesPerBatch = 4096;

void Fill(TStore& store, int entries) {
    store.SeedExpenseCategories();
    const char* const descriptions[] = {"Lunch", "a \"q\" \\ \n\x01\x1f ë ع", "", "gjellë"};
    for (int i = 0; i < entries; ++i) {
        const TCategory& c = store.CategoryAt(i % store.CategoryCount());
        store.AddEntry(AddDays(TDate{2024, 1, 1}, i), 100 * i - 7, c.Id, descriptions[i % 4],
                       i % 3 == 0);
    }
}

// The text one PrettyWriter (indent 2) writes for the same JSON document.
std::string Rewritten(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError())
        return "not JSON";
    rapidjson::StringBuffer out;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(out);
    writer.SetIndent(' ', 2);
    doc.Accept(writer);
    return std::string(out.GetString(), out.GetSize());
}

} // namespace

class TDocumentWriterTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetDocumentWriting(kDefaultEntriesPerBatch, 0); }

    void batchesMakeOneDocument_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("perBatch");
        QTest::addColumn<int>("threads");
        QTest::newRow("no entries, several threads") << 0 << 1 << 4;
        QTest::newRow("one entry per batch, one thread") << 9 << 1 << 1;
        QTest::newRow("one entry per batch, four threads") << 9 << 1 << 4;
        QTest::newRow("uneven last batch, two threads") << 10 << 3 << 2;
        QTest::newRow("more threads than batches") << 10 << 7 << 8;
        QTest::newRow("one batch") << 10 << 50 << 4;
        QTest::newRow("defaults") << 10 << int(kDefaultEntriesPerBatch) << 0;
    }
    void batchesMakeOneDocument() {
        QFETCH(int, entries);
        QFETCH(int, perBatch);
        QFETCH(int, threads);
        TStore store("");
        Fill(store, entries);
        SetDocumentWriting(size_t(perBatch), threads);
        for (const bool full : {true, false}) {
            const std::string text = store.BuildDocument(full);
            QCOMPARE(text, Rewritten(text));
        }
    }

    void saveWritesTheBuiltDocument() {
        QTemporaryDir dir;
        TStore store(dir.filePath("data.json").toStdString());
        Fill(store, 25);
        SetDocumentWriting(2, 4);
        store.Save();
        QCOMPARE(*ReadTextFile(store.FileName), store.BuildDocument(true));
    }

    void failingSinkEndsTheWriting_data() {
        QTest::addColumn<int>("failAt"); // the piece whose hand-over fails
        QTest::newRow("before the entries") << 0;
        QTest::newRow("first batch") << 1;
        QTest::newRow("a later batch") << 5;
        QTest::newRow("after the entries") << 11;
    }
    void failingSinkEndsTheWriting() {
        QFETCH(int, failAt);
        TStore store("");
        Fill(store, 20);
        SetDocumentWriting(2, 3); // ten batches, pieces 1 to 10
        int pieces = 0;
        std::string written;
        const auto sink = [&](std::string_view piece) {
            if (pieces++ == failAt)
                throw std::runtime_error("disk full");
            written += piece;
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, WriteDocument(store, true, sink));
        QCOMPARE(pieces, failAt + 1);
        QVERIFY(store.BuildDocument(true).starts_with(written));
    }
};

QTEST_APPLESS_MAIN(TDocumentWriterTest)
#include "tst_documentwriter.moc"
