// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/SelfTest.h"
#include "crypto/VaultRandom.h"
#include "tests/SettingScope.h"

#include <QtTest>

namespace {

// Every byte is the same value, so two draws of any size come out equal.
bool ConstantSource(void* buffer, size_t count) {
    std::memset(buffer, 0x42, count);
    return true;
}

// Reports failure without writing anything.
bool FailingSource(void*, size_t) {
    return false;
}

} // namespace

class TestSelfTest : public QObject {
    Q_OBJECT

private slots:
    void passesOnEveryEngine_data() {
        QTest::addColumn<bool>("portable");
        QTest::newRow("chosen for this CPU") << false;
        QTest::newRow("portable block function") << true;
    }

    void passesOnEveryEngine() {
        QFETCH(bool, portable);
        // Null keeps the choice made from the CPU.
        const TSha256CompressorScope engine(portable ? &Sha256CompressPortable : nullptr);
        // Preset so that the check below shows a pass empties it.
        std::string failed = "stale";
        QVERIFY(RunSelfTest(failed));
        QCOMPARE(failed, std::string());
    }

    void stopsAtTheCaseThatCoversTheFault_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("label");
        // Each fault should stop the run at the first case it breaks, and the label of that case
        // is what is reported.
        QTest::newRow("broken SHA-256 compression") << int(cfSha256Compression) << "SHA-256 empty";
        QTest::newRow("broken AES MixColumns") << int(cfAesMixColumns) << "AES-256 FIPS-197";
    }

    void stopsAtTheCaseThatCoversTheFault() {
        QFETCH(int, fault);
        QFETCH(QString, label);
        // Breaks the named part of the crypto code while the scope lives.
        const TCryptoFaultScope broken(static_cast<TCryptoFault>(fault));
        std::string failed;
        QVERIFY(!RunSelfTest(failed));
        QCOMPARE(QString::fromStdString(failed), label);
    }

    void equalRandomDrawsFail() {
        const TRandomSourceScope source(&ConstantSource);
        std::string failed;
        QVERIFY(!RunSelfTest(failed));
        // Two equal draws make the random check fail under this label.
        QCOMPARE(failed, std::string("Random generator"));
    }

    void randomFailurePropagates() {
        const TRandomSourceScope source(&FailingSource);
        std::string failed;
        // A failing source throws out of RunSelfTest instead of being reported as a failed case.
        QVERIFY_THROWS_EXCEPTION(EVaultRandomError, RunSelfTest(failed));
    }

    void checkVector() {
        std::string failed = "earlier";
        // A match leaves the earlier label in place.
        QVERIFY(CheckVector("label", "00ff", "00ff", failed));
        QCOMPARE(failed, std::string("earlier"));
        // The comparison is exact: "00FF" and "00ff" differ.
        QVERIFY(!CheckVector("label", "00FF", "00ff", failed));
        QCOMPARE(failed, std::string("label"));
        // Any two strings can be compared, not only hex, and a mismatch records the label.
        QVERIFY(!CheckVector("random", "True", "False", failed));
        QCOMPARE(failed, std::string("random"));
    }
};

QTEST_APPLESS_MAIN(TestSelfTest)
#include "tst_selftest.moc"
