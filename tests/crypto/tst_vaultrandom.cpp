// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/VaultRandom.h"
#include "tests/SettingScope.h"

#include <QtTest>

namespace {

// Calls made to CountingSource since the last reset.
int gSourceCalls = 0;

bool CountingSource(void* buffer, size_t count) {
    ++gSourceCalls;
    std::memset(buffer, 0x5a, count);
    return true;
}

bool FailingSource(void*, size_t) {
    return false;
}

} // namespace

class TestVaultRandom : public QObject {
    Q_OBJECT

private slots:
    void arrayHasRequestedLengthAndDiffers() {
        const TBytes first = RandomByteArray(16);
        const TBytes second = RandomByteArray(16);
        QCOMPARE(first.size(), size_t(16));
        QCOMPARE(second.size(), size_t(16));
        // Two 16-byte draws could only match by a negligible chance.
        QVERIFY(first != second);
    }

    void largeRequestIsFilled() {
        // getrandom returns at most 32 MiB per call; the rest must be looped for.
        TBytes big = RandomByteArray(40 * 1024 * 1024);
        QCOMPARE(big.size(), size_t(40 * 1024 * 1024));
        // The tail would stay zero if the filling stopped early; random data has about 4096 / 256
        // = 16 zero bytes there, well under 100.
        const size_t zeros = std::count(big.end() - 4096, big.end(), uint8_t(0));
        QVERIFY(zeros < 100);
    }

    void nothingRequestedDoesNotCallTheSystem_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -3;
    }

    void nothingRequestedDoesNotCallTheSystem() {
        QFETCH(int, count);
        const TRandomSourceScope source(&CountingSource);
        // Reset after the source is installed, so only calls from this test are counted.
        gSourceCalls = 0;
        // Starts at 7 so that any write to it would show.
        uint8_t byte = 7;
        RandomBytes(&byte, count);
        QCOMPARE(gSourceCalls, 0);
        QCOMPARE(byte, uint8_t(7));
        QVERIFY(RandomByteArray(count).empty());
        QCOMPARE(gSourceCalls, 0);
    }

    void failureRaisesVaultError() {
        const TRandomSourceScope source(&FailingSource);
        try {
            RandomByteArray(16);
            QFAIL("no error raised");
        } catch (const EVaultRandomError& e) {
            // The exact error text is checked.
            QCOMPARE(std::string(e.what()), std::string("BCryptGenRandom failed"));
        }
    }
};

QTEST_APPLESS_MAIN(TestVaultRandom)
#include "tst_vaultrandom.moc"
