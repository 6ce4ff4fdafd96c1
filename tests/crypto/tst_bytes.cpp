// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/Bytes.h"

#include <QtTest>

class TestBytes : public QObject {
    Q_OBJECT

private slots:
    void hexToBytes_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("expectedHex");
        QTest::newRow("lower case") << "00ff7f80"
                                    << "00ff7f80";
        QTest::newRow("upper case accepted") << "ABCDEF"
                                             << "abcdef";
        // An odd trailing digit is dropped: 5 digits give 5 / 2 = 2 bytes.
        QTest::newRow("odd last digit ignored") << "0102f"
                                                << "0102";
        // A pair with a non-hex digit becomes a zero byte instead of an error, so the bytes after
        // it keep their places.
        QTest::newRow("invalid pair gives zero") << "41zz42"
                                                 << "410042";
        // One valid digit in a pair is not enough: the whole pair still gives zero.
        QTest::newRow("half-valid pair gives zero") << "4g"
                                                    << "00";
        QTest::newRow("empty") << ""
                               << "";
        // One digit makes 1 / 2 = 0 bytes, so the result is empty.
        QTest::newRow("single digit") << "7"
                                      << "";
    }

    void hexToBytes() {
        QFETCH(QString, hex);
        QFETCH(QString, expectedHex);
        const TBytes bytes = HexToBytes(hex.toStdString());
        // The length is always half the digit count, rounded down, whatever the digits are.
        QCOMPARE(bytes.size(), size_t(hex.size() / 2));
        // BytesToHex writes lower case, which is why upper-case input comes back in lower case.
        QCOMPARE(QString::fromStdString(BytesToHex(bytes)), expectedHex);
    }

    void textAndDigestBytes() {
        // The text's UTF-8 bytes: ë is the two bytes C3 AB, not one character code.
        QCOMPARE(BytesOfText("ë"), (TBytes{0xc3, 0xab}));
        QVERIFY(BytesOfText("").empty());
        TDigest digest{};
        digest[0] = 1;
        digest[31] = 0xfe;
        // A digest becomes a 32-byte array; the first and last bytes are checked so that a shift
        // or a reversal would show.
        const TBytes bytes = DigestToBytes(digest);
        QCOMPARE(bytes.size(), size_t(32));
        QCOMPARE(bytes.front(), uint8_t(1));
        QCOMPARE(bytes.back(), uint8_t(0xfe));
    }

    void constantTimeEquals_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("equal");
        const QByteArray base(32, 'x');
        QByteArray lastDiffers = base;
        lastDiffers[31] = 'y';
        QByteArray firstDiffers = base;
        firstDiffers[0] = 'y';
        QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
        QTest::newRow("same bytes") << base << base << true;
        // Lengths that differ are unequal even when the shorter array is a prefix of the longer
        // one.
        QTest::newRow("lengths 31 and 32") << QByteArray(31, 'x') << base << false;
        // The differing byte sits at the far end, so a comparison that stopped early would miss
        // it.
        QTest::newRow("last byte differs") << base << lastDiffers << false;
        QTest::newRow("first byte differs") << base << firstDiffers << false;
    }

    void constantTimeEquals() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, equal);
        QCOMPARE(ConstantTimeEquals(TBytes(a.begin(), a.end()), TBytes(b.begin(), b.end())), equal);
    }

    void wipeBytesZeroesStorage() {
        TBytes secret = BytesOfText("a secret that must not linger");
        const size_t size = secret.size();
        // The old address is kept so the bytes can be read after the wipe; that is only sound
        // because emptying keeps the allocation.
        const uint8_t* storage = secret.data();
        WipeBytes(secret);
        QVERIFY(secret.empty());
        // The storage is still the array's (emptying keeps the capacity).
        QCOMPARE(secret.data(), storage);
        for (size_t i = 0; i < size; ++i)
            QCOMPARE(storage[i], uint8_t(0));
    }

    void wipeTextLeavesOtherCopies() {
        const std::string original = "a password long enough to live on the heap";
        std::string text = original;
        // A separate copy: WipeText must clear only the string it is given, not copies made from
        // it.
        std::string other = text;
        const char* storage = text.data();
        const size_t size = text.size();
        WipeText(text);
        QVERIFY(text.empty());
        QCOMPARE(other, original);
        QCOMPARE(text.data(), storage);
        for (size_t i = 0; i < size; ++i)
            QCOMPARE(storage[i], '\0');
    }

    void secureZero() {
        uint8_t buffer[40];
        std::memset(buffer, 0xa5, sizeof(buffer));
        // Only bytes 4 to 35 are cleared; the neighbours 3 and 36 must keep 0xa5, so writing one
        // byte too far or too early would fail.
        SecureZero(buffer + 4, 32);
        QCOMPARE(buffer[3], uint8_t(0xa5));
        QCOMPARE(buffer[36], uint8_t(0xa5));
        for (int i = 4; i < 36; ++i)
            QCOMPARE(buffer[i], uint8_t(0));
    }
};

QTEST_APPLESS_MAIN(TestBytes)
#include "tst_bytes.moc"
