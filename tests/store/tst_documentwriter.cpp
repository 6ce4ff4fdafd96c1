// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the document in pieces: whatever their size, together they must be
// exactly what one PrettyWriter writes, and a sink that fails must end the
// writing cleanly.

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
    void piecesMakeOneDocument_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("pieceBytes");
        QTest::newRow("no entries, one byte per piece") << 0 << 1;
        QTest::newRow("a piece per entry") << 9 << 1;
        QTest::newRow("a few entries per piece") << 10 << 500;
        QTest::newRow("defaults") << 10 << int(kDocumentPieceBytes);
    }
    void piecesMakeOneDocument() {
        QFETCH(int, entries);
        QFETCH(int, pieceBytes);
        TStore store("");
        Fill(store, entries);
        for (const bool full : {true, false}) {
            std::string text;
            WriteDocument(
                store, full, [&](std::string_view piece) { text += piece; }, size_t(pieceBytes));
            QCOMPARE(text, Rewritten(text));
        }
    }

    void saveWritesTheBuiltDocument() {
        QTemporaryDir dir;
        TStore store(dir.filePath("data.json").toStdString());
        Fill(store, 25);
        store.Save();
        QCOMPARE(*ReadTextFile(store.FileName), store.BuildDocument(true));
    }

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
        WriteDocument(
            store, true, [&](std::string_view) { ++total; }, kPieceBytes);
        const int failAt = int(share * (total - 1));
        int pieces = 0;
        std::string written;
        const auto sink = [&](std::string_view piece) {
            if (pieces++ == failAt)
                throw std::runtime_error("disk full");
            written += piece;
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, WriteDocument(store, true, sink, kPieceBytes));
        QCOMPARE(pieces, failAt + 1);
        QVERIFY(store.BuildDocument(true).starts_with(written));
    }
};

QTEST_APPLESS_MAIN(TDocumentWriterTest)
#include "tst_documentwriter.moc"
