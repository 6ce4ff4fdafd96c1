// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/Aes256.h"

#include <QtTest>

namespace {

// The key from the SP 800-38A CTR example; the same 32 bytes are the key whose expansion
// keyScheduleEndsAsPublished checks.
const char* const Sp800Key = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const char* const Sp800Counter = "f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff";
const char* const Fips197Key = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

// Two '0' digits per byte, so ZeroHex(16) is 32 characters that decode to 16 zero bytes. In CTR
// mode a zero plaintext comes out as the keystream itself, so the rows that use it show the
// encrypted counter blocks directly.
std::string ZeroHex(size_t bytes) {
    return std::string(bytes * 2, '0');
}

} // namespace

class TestAes256 : public QObject {
    Q_OBJECT

private slots:
    // One block through the FIPS-197 C.3 key; the 16-byte plaintext fills the fixed block exactly,
    // so the copy leaves no byte of input unset.
    void encryptBlockFips197() {
        const TAes256Schedule schedule = Aes256ExpandKey(HexToBytes(Fips197Key));
        const TBytes plain = HexToBytes("00112233445566778899aabbccddeeff");
        TAesBlock input;
        std::copy(plain.begin(), plain.end(), input.begin());
        const TAesBlock output = Aes256EncryptBlock(schedule, input);
        QCOMPARE(BytesToHex(output.data(), output.size()),
                 std::string("8ea2b7ca516745bfeafc49904b496089"));
    }

    void keyScheduleEndsAsPublished() {
        // The last round key of the FIPS-197 A.3 expansion (w56..w59).
        const TAes256Schedule schedule = Aes256ExpandKey(
            HexToBytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
        // Round keys are 16 bytes, so the last of the fifteen begins at 14 × 16 = 224 and runs to
        // the end of the schedule.
        QCOMPARE(BytesToHex(schedule.data() + 224, 16),
                 std::string("fe4890d1e6188d0b046df344706c631e"));
    }

    void counterMode_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("iv");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("cipher");
        QTest::newRow("SP 800-38A F.5.5, four blocks")
            << Sp800Key << Sp800Counter
            << "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
               "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710"
            << "601ec313775789a5b7a7f504bbf3d228f443e3ca4d62b59aca84e990cacaf5c5"
               "2b0930daa23de94ce87017ba2d84988ddfc9c58db67aada613c2dd08457941a6";
        // With zero data, the output is the encryption of the counter block itself, so this row
        // must agree with encryptBlockFips197.
        QTest::newRow("FIPS-197 plaintext as counter block")
            << Fips197Key << "00112233445566778899aabbccddeeff"
            << QString::fromStdString(ZeroHex(16)) << "8ea2b7ca516745bfeafc49904b496089";
        // 20 bytes use one whole keystream block and only the first 4 bytes of the second; the
        // rest of that block is dropped.
        QTest::newRow("20 bytes: four bytes of the second block")
            << Sp800Key << Sp800Counter << "000102030405060708090a0b0c0d0e0f10111213"
            << "0bde7ff25d1210345693811ec46dcb0d4a7f7b8e";
        // Three zero blocks (48 bytes) from a counter ending in ffffff: the second block's counter
        // carries through the low three bytes into the fourth.
        QTest::newRow("carry through three bytes")
            << Sp800Key << "00000000000000000000000000ffffff" << QString::fromStdString(ZeroHex(48))
            << "0a7350eaf24ebc1a25bccab1b2888516e28de1e95744956fd20f7cc3233ac3e7"
               "370667b5ed1f7e2764aca676a77c528c";
        // Two zero blocks from the all-ones counter, so the second keystream block comes from a
        // counter that wrapped round to zero.
        QTest::newRow("all ones wraps to zero")
            << Sp800Key << "ffffffffffffffffffffffffffffffff" << QString::fromStdString(ZeroHex(32))
            << "3b3c2921c85a24de9ac606ce6d1d60cce568f68194cf76d6174d4cc04310a854";
        // Empty data with valid lengths must go through without error and stay empty.
        QTest::newRow("empty data") << Sp800Key << Sp800Counter << ""
                                    << "";
    }

    void counterMode() {
        QFETCH(QString, key);
        QFETCH(QString, iv);
        QFETCH(QString, plain);
        QFETCH(QString, cipher);
        const TBytes original = HexToBytes(plain.toStdString());
        TBytes data = original;
        // Encrypts in place; the key and IV are decoded anew for each call, so nothing is carried
        // over from this call.
        Aes256Ctr(HexToBytes(key.toStdString()), HexToBytes(iv.toStdString()), data);
        QCOMPARE(QString::fromStdString(BytesToHex(data)), cipher);
        // CTR is its own inverse: the same key and counter applied again must give back the
        // original bytes.
        Aes256Ctr(HexToBytes(key.toStdString()), HexToBytes(iv.toStdString()), data);
        QCOMPARE(data, original);
    }

    void badLengths_data() {
        QTest::addColumn<int>("keySize");
        QTest::addColumn<int>("ivSize");
        QTest::addColumn<QString>("message");
        const QString keyError = "AES-256 needs a 32 byte key";
        const QString ivError = "AES-CTR needs a 16 byte IV";
        QTest::newRow("key of 31") << 31 << 16 << keyError;
        QTest::newRow("key of 33") << 33 << 16 << keyError;
        QTest::newRow("empty key") << 0 << 16 << keyError;
        QTest::newRow("IV of 15") << 32 << 15 << ivError;
        QTest::newRow("IV of 17") << 32 << 17 << ivError;
        // With both lengths wrong the IV message is expected, so the IV length is checked before
        // the key length.
        QTest::newRow("both wrong: IV first") << 31 << 17 << ivError;
    }

    void badLengths() {
        QFETCH(int, keySize);
        QFETCH(int, ivSize);
        QFETCH(QString, message);
        // Text data that the failed call must leave byte for byte unchanged, showing the lengths
        // are checked before any byte is touched.
        const TBytes original = BytesOfText("data that must stay as it is");
        TBytes data = original;
        try {
            Aes256Ctr(TBytes(keySize, 1), TBytes(ivSize, 2), data);
            QFAIL("no error raised");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
        QCOMPARE(data, original);
    }

    void expandKeyRefusesWrongLength() {
        // 16 bytes is an AES-128 key length; the expansion accepts only 32.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Aes256ExpandKey(TBytes(16, 0)));
    }
};

QTEST_APPLESS_MAIN(TestAes256)
#include "tst_aes256.moc"
