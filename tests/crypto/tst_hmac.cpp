// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompressEngines.h"
#include "crypto/Hmac.h"
#include "tests/SettingScope.h"

#include <QtTest>

namespace {

// Bytes 0, 1, 2 and so on, wrapping at 256 through the cast; used for keys of exactly one SHA-256
// block (64) and one byte more.
TBytes Counting(size_t size) {
    TBytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i);
    return bytes;
}

// Copies the raw chars of a QByteArray into a byte array, with no text conversion.
TBytes ToBytes(const QByteArray& a) {
    return TBytes(a.begin(), a.end());
}

} // namespace

class TestHmac : public QObject {
    Q_OBJECT

private slots:
    void knownResults_data() {
        QTest::addColumn<TSha256CompressFn>("engine");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("expected");
        const QByteArray message("message");
        // Each vector is added once for each available block function, the engine's name appended
        // to the row name.
        for (const auto& [name, engine] : CompressEngines()) {
            QTest::addRow("RFC 4231 #2 short key, %s", name)
                << engine << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                << "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843";
            QTest::addRow("RFC 4231 #6 131-byte key, %s", name)
                << engine << QByteArray(131, char(0xaa))
                << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
                << "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54";
            // A key of exactly the 64-byte block is used as it stands, only padding being added to
            // it.
            QTest::addRow("64-byte key, %s", name)
                << engine << QByteArray(reinterpret_cast<const char*>(Counting(64).data()), 64)
                << message << "eb97f15211c02e38e3213edb045e8301601867c1cd49df01c687eb04f8909e98";
            // One byte past the block, so this key is hashed to 32 bytes before use.
            QTest::addRow("65-byte key, %s", name)
                << engine << QByteArray(reinterpret_cast<const char*>(Counting(65).data()), 65)
                << message << "2d55f05a56fff8d5ba47a50eb1c006240377002f70e09d8862f8a5cb1c880e4a";
            // An empty key is padded out to a block of zeros.
            QTest::addRow("empty key, %s", name)
                << engine << QByteArray() << message
                << "eb08c1f56d5ddee07f7bdf80468083da06b64cf4fac64fe3a90883df5feacae4";
            QTest::addRow("empty key and message, %s", name)
                << engine << QByteArray() << QByteArray()
                << "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad";
        }
    }

    void knownResults() {
        QFETCH(TSha256CompressFn, engine);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, message);
        QFETCH(QString, expected);
        // Makes the HMAC below run on the row's block function.
        const TSha256CompressorScope compressor(engine);
        QCOMPARE(QString::fromStdString(BytesToHex(HmacSha256(ToBytes(key), ToBytes(message)))),
                 expected);
    }

    // A key longer than a block stands for its digest; one of exactly a block
    // does not.
    void onlyKeysLongerThanABlockAreHashed() {
        const TBytes message = BytesOfText("message");
        const TBytes key65 = Counting(65);
        const TBytes key64 = Counting(64);
        // A 65-byte key gives the same MAC as its SHA-256 digest used as the key.
        QCOMPARE(HmacSha256(key65, message),
                 HmacSha256(DigestToBytes(Sha256Bytes(key65)), message));
        // At 64 bytes the key is not hashed, so using its digest instead gives a different MAC.
        QVERIFY(HmacSha256(key64, message) !=
                HmacSha256(DigestToBytes(Sha256Bytes(key64)), message));
    }

    void finalWipesInnerKeepsOuter() {
        TSha256Context inner;
        TSha256Context outer;
        // Prepares both keyed contexts from the key; the message then goes only into the inner
        // one.
        HmacSha256Init(BytesOfText("Jefe"), inner, outer);
        // A byte copy of the outer context, to show afterwards that Final did not change it.
        const TSha256Context outerBefore = outer;
        const std::string data = "what do ya want for nothing?";
        Sha256Update(inner, data.data(), static_cast<ptrdiff_t>(data.size()));
        const TDigest mac = HmacSha256Final(inner, outer);
        QCOMPARE(BytesToHex(mac),
                 std::string("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
        const TSha256Context zero{};
        // After Final the inner context is all zero bytes, compared over the whole struct.
        QCOMPARE(std::memcmp(&inner, &zero, sizeof(inner)), 0);
        // The outer context is unchanged, which is what lets it be used again.
        QCOMPARE(std::memcmp(&outer, &outerBefore, sizeof(outer)), 0);
        // The same prepared pair serves a second message.
        TSha256Context second;
        // Init needs an outer slot to fill; the earlier outer context is used instead of this one.
        TSha256Context unused;
        HmacSha256Init(BytesOfText("Jefe"), second, unused);
        Sha256Update(second, data.data(), static_cast<ptrdiff_t>(data.size()));
        // The kept outer context finishes a fresh inner one to the same MAC.
        QCOMPARE(HmacSha256Final(second, outer), mac);
    }
};

QTEST_APPLESS_MAIN(TestHmac)
#include "tst_hmac.moc"
