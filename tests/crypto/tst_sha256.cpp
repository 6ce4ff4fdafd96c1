// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompressEngines.h"
#include "crypto/Sha256.h"
#include "tests/SettingScope.h"

#include <QtTest>

namespace {

// The 56-byte FIPS message, so its padding needs a second block.
const char* const TwoBlockMessage = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";

// Byte i is i * 7 + 3 wrapped to 8 bits (3, 10, 17, …), so no two neighbouring bytes are equal.
TBytes PatternMessage(size_t size) {
    TBytes message(size);
    for (size_t i = 0; i < size; ++i)
        message[i] = static_cast<uint8_t>(i * 7 + 3);
    return message;
}

// True when every one of Size bytes from Data is zero; true for Size 0.
bool AllZero(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    return std::all_of(p, p + size, [](uint8_t b) { return b == 0; });
}

} // namespace

class TestSha256 : public QObject {
    Q_OBJECT

private slots:
    // Where the CPU has SHA instructions, the block function used by default must be the hardware
    // one.
    void hardwareChosenWhenPresent() {
        const TSha256CompressFn hardware = Sha256HardwareCompressor();
        if (!hardware)
            QSKIP("this CPU has no SHA instructions");
        QVERIFY(Sha256Compressor() == hardware);
    }

    void knownDigests_data() {
        QTest::addColumn<TSha256CompressFn>("engine");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("expected");
        for (const auto& [name, engine] : CompressEngines()) {
            QTest::addRow("FIPS empty, %s", name)
                << engine << QByteArray()
                << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
            QTest::addRow("FIPS abc, %s", name)
                << engine << QByteArray("abc")
                << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
            QTest::addRow("FIPS two blocks, %s", name)
                << engine << QByteArray(TwoBlockMessage)
                << "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1";
            // 55 bytes leave room for the marker and the length in one block,
            // 56 bytes push the length into a second one.
            QTest::addRow("55 bytes, one final block, %s", name)
                << engine << QByteArray(55, 'a')
                << "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318";
            // With 56 bytes the marker byte still fits, but the 8-byte length does not, so it goes
            // into a second block.
            QTest::addRow("56 bytes, two final blocks, %s", name)
                << engine << QByteArray(56, 'a')
                << "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a";
            // A whole block of data, then a block of padding alone.
            QTest::addRow("64 bytes, a whole block, %s", name)
                << engine << QByteArray(64, 'a')
                << "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb";
        }
    }

    void knownDigests() {
        QFETCH(TSha256CompressFn, engine);
        QFETCH(QByteArray, message);
        QFETCH(QString, expected);
        const TSha256CompressorScope compressor(engine);
        // Both entry points, over bytes and over text, must give the same digest.
        const TBytes bytes(message.begin(), message.end());
        QCOMPARE(QString::fromStdString(BytesToHex(Sha256Bytes(bytes))), expected);
        QCOMPARE(QString::fromStdString(BytesToHex(Sha256Text(message.toStdString()))), expected);
    }

    void piecewiseUpdates_data() {
        QTest::addColumn<TSha256CompressFn>("engine");
        QTest::addColumn<int>("pieceSize");
        for (const auto& [name, engine] : CompressEngines()) {
            // Piece sizes around the 64-byte block: single bytes, one short of a block, exactly a
            // block, and one over it.
            for (int piece : {1, 63, 64, 65})
                QTest::addRow("pieces of %d, %s", piece, name) << engine << piece;
        }
    }

    void piecewiseUpdates() {
        QFETCH(TSha256CompressFn, engine);
        QFETCH(int, pieceSize);
        const TSha256CompressorScope compressor(engine);
        const TBytes message = PatternMessage(200);
        TSha256Context context = Sha256Init();
        // The 200-byte message in steps; with 63 the pieces are 63, 63, 63 and 11.
        for (size_t at = 0; at < message.size(); at += pieceSize) {
            // Cuts the last piece to what remains of the message.
            const size_t count = std::min<size_t>(pieceSize, message.size() - at);
            Sha256Update(context, message.data() + at, static_cast<ptrdiff_t>(count));
        }
        QCOMPARE(BytesToHex(Sha256Final(context)),
                 std::string("2c7e18c942ef065b526a2d4e5546283749cd3ddfb51d8fc71f42717363685f46"));
    }

    void updateWithNoBytesChangesNothing() {
        TSha256Context context = Sha256Init();
        Sha256Update(context, "abc", 3);
        Sha256Update(context, "xyz", 0);
        // A negative count is treated as no bytes.
        Sha256Update(context, "xyz", -5);
        // Total counts only the 3 bytes actually given.
        QCOMPARE(context.Total, uint64_t(3));
        QCOMPARE(BytesToHex(Sha256Final(context)), BytesToHex(Sha256Text("abc")));
    }

    void finalLeavesContextZeroed() {
        TSha256Context context = Sha256Init();
        Sha256Update(context, TwoBlockMessage, 40);
        Sha256Final(context);
        // The whole context is zero afterwards, state, buffer and count alike.
        QVERIFY(AllZero(&context, sizeof(context)));
    }
};

QTEST_APPLESS_MAIN(TestSha256)
#include "tst_sha256.moc"
