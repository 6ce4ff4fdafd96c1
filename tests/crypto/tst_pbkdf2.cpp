// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompressEngines.h"
#include "crypto/Pbkdf2.h"
#include "tests/SettingScope.h"

#include <QtTest>

namespace {

// Copies the raw chars of a QByteArray into a byte array.
TBytes ToBytes(const QByteArray& a) {
    return TBytes(a.begin(), a.end());
}

} // namespace

class TestPbkdf2 : public QObject {
    Q_OBJECT

private slots:
    void knownKeys_data() {
        QTest::addColumn<TSha256CompressFn>("engine");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<uint>("iterations");
        QTest::addColumn<int>("keyLength");
        QTest::addColumn<QString>("expected");
        // Each vector runs once for each available block function.
        for (const auto& [name, engine] : CompressEngines()) {
            // 64 bytes are two 32-byte HMAC-SHA256 output blocks, joined in order.
            QTest::addRow("RFC 7914 one iteration, 64 bytes, %s", name)
                << engine << QByteArray("passwd") << QByteArray("salt") << 1u << 64
                << "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                   "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783";
            // 4096 iterations chain many HMAC results into one block, so an error in the chaining
            // would build up.
            QTest::addRow("RFC 6070 #3 inputs, 4096 iterations, %s", name)
                << engine << QByteArray("password") << QByteArray("salt") << 4096u << 32
                << "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a";
            // Two iterations: the first XOR of a second HMAC result into the block.
            QTest::addRow("two iterations, %s", name)
                << engine << QByteArray("password") << QByteArray("salt") << 2u << 32
                << "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43";
            // The expected value is the first 33 bytes of the 64-byte row with the same inputs:
            // one full block, then the first byte of the second.
            QTest::addRow("33 bytes: first byte of the second block, %s", name)
                << engine << QByteArray("passwd") << QByteArray("salt") << 1u << 33
                << "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49";
            QTest::addRow("empty password and salt, %s", name)
                << engine << QByteArray() << QByteArray() << 3u << 32
                << "b372796454d37ac042a195b62eeb7cfed38ddd92f757e2fee04210df03ac1d2e";
            // The 100-byte password is longer than a block, so HMAC hashes it first; the 68-byte
            // salt plus the block index fill more than a block; 40 bytes are one block and 8 bytes
            // of the next.
            QTest::addRow("hashed password, long salt, 40 bytes, %s", name)
                << engine << QByteArray(100, 'p')
                << QByteArray(
                       "saltSALTsaltSALTsaltSALTsaltSALTsaltSALTsaltSALTsaltSALTsaltSALTsalt")
                << 10u << 40
                << "d88a635a35a5f752ebb35a81b76cafc183bee7c23b624ba44176472175c4ba33bf22567743efdc9"
                   "f";
            // A zero length gives an empty key.
            QTest::addRow("key length 0, %s", name)
                << engine << QByteArray("password") << QByteArray("salt") << 1u << 0 << "";
        }
    }

    void knownKeys() {
        QFETCH(TSha256CompressFn, engine);
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(uint, iterations);
        QFETCH(int, keyLength);
        QFETCH(QString, expected);
        const TSha256CompressorScope compressor(engine);
        const TBytes key =
            Pbkdf2HmacSha256(ToBytes(password), ToBytes(salt), iterations, keyLength);
        // The key is exactly the asked length, also when that is not a multiple of 32.
        QCOMPARE(key.size(), size_t(keyLength));
        QCOMPARE(QString::fromStdString(BytesToHex(key)), expected);
    }

    void zeroIterationsCountAsOne() {
        const TBytes password = BytesOfText("passwd");
        const TBytes salt = BytesOfText("salt");
        // A count of 0 gives the same key as a count of 1.
        QCOMPARE(Pbkdf2HmacSha256(password, salt, 0, 64), Pbkdf2HmacSha256(password, salt, 1, 64));
    }
};

QTEST_APPLESS_MAIN(TestPbkdf2)
#include "tst_pbkdf2.moc"
