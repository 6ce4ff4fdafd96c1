// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/VaultRandom.h"
#include "store/Account.h"
#include "store/Store.h"
#include "tests/SettingScope.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Low enough to keep the sign-in cases quick; the full count is covered once.
constexpr int32_t QuickIterations = 1000;
// The one password that all quick accounts and most login cases use.
const std::string Password = "secret1";
// Thirty-two lowercase hex digits, the same length SetCredentials makes, so the quick accounts are
// shaped like real ones.
const std::string FixedSalt = "000102030405060708090a0b0c0d0e0f";

// True for the empty string too, since all_of over an empty range holds.
bool IsLowerHex(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// An account as a data file made with a smaller iteration count loads it.
void SetQuickAccount(TStore& store, const std::string& user, const std::string& password) {
    // Writes the fields directly instead of calling SetCredentials, which would draw a random salt
    // and use AccountIterations. The hash comes from the same DeriveHash that logins are checked
    // against.
    store.AdminUser = user;
    store.Salt = FixedSalt;
    store.Iterations = QuickIterations;
    store.Hash = DeriveHash(password, store.Salt, QuickIterations);
}

// A random source that always reports failure; TRandomSourceScope installs it so that
// SetCredentials throws EVaultRandomError.
bool FailingSource(void*, size_t) {
    return false;
}

// Global because the compressor hook is a plain function pointer and can't carry its own counter.
int gCompressions = 0;

// Counts each block and then hands it to the portable routine, so the hashes stay correct while
// they are being counted.
void CountingCompress(uint32_t state[8], const uint8_t block[64]) {
    ++gCompressions;
    Sha256CompressPortable(state, block);
}

} // namespace

class TestAccount : public QObject {
    Q_OBJECT

private slots:
    // The password holds letters beyond ASCII, so this pins down that it is hashed as its UTF-8
    // bytes.
    void deriveHashOfNonAsciiPassword() {
        // Reference: Python's hashlib.pbkdf2_hmac over the UTF-8 bytes.
        QCOMPARE(DeriveHash("pässwörd ë عربي", FixedSalt, QuickIterations),
                 std::string("af69a6005c81709286a92183b065a8310f8f19c357c1f28e7d0d44fca68ec9c9"));
    }

    void hasAccount_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("salt");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<bool>("expected");
        // HasAccount needs user, salt and hash all non-empty; leaving out any one of them gives
        // false. The iteration count plays no part.
        QTest::newRow("fresh store") << ""
                                     << ""
                                     << "" << false;
        QTest::newRow("all three set") << "admin"
                                       << "00"
                                       << "11" << true;
        QTest::newRow("no user") << ""
                                 << "00"
                                 << "11" << false;
        QTest::newRow("no salt") << "admin"
                                 << ""
                                 << "11" << false;
        QTest::newRow("no hash") << "admin"
                                 << "00"
                                 << "" << false;
    }

    void hasAccount() {
        QFETCH(QString, user);
        QFETCH(QString, salt);
        QFETCH(QString, hash);
        QFETCH(bool, expected);
        // The file name is never used, because nothing here loads or saves.
        TStore store("unused.json");
        store.AdminUser = user.toStdString();
        store.Salt = salt.toStdString();
        store.Hash = hash.toStdString();
        QCOMPARE(store.HasAccount(), expected);
    }

    void setCredentialsFillsTheAccount() {
        TStore store("unused.json");
        QVERIFY(!store.HasAccount());
        // Blanks and tabs around the user name are trimmed before it is stored.
        store.SetCredentials("  admin\t", Password);
        QVERIFY(store.HasAccount());
        QCOMPARE(store.AdminUser, std::string("admin"));
        // The salt is 32 hex digits (16 bytes) and the hash 64 hex digits (32 bytes), both in
        // lower case.
        QCOMPARE(store.Salt.size(), size_t(32));
        QCOMPARE(store.Hash.size(), size_t(64));
        QVERIFY(IsLowerHex(store.Salt));
        QVERIFY(IsLowerHex(store.Hash));
        // SetCredentials always moves the account to AccountIterations, whatever count it had.
        QCOMPARE(store.Iterations, AccountIterations);
        QCOMPARE(store.Hash, DeriveHash(Password, store.Salt, AccountIterations));
        QVERIFY(store.VerifyLogin("admin", Password));
    }

    // Each call draws a new salt, so the same password yields a different hash every time.
    void everySetGetsAFreshSalt() {
        TStore store("unused.json");
        store.SetCredentials("admin", Password);
        const std::string firstSalt = store.Salt;
        const std::string firstHash = store.Hash;
        store.SetCredentials("admin", Password);
        QVERIFY(store.Salt != firstSalt);
        QVERIFY(store.Hash != firstHash);
    }

    void verifyLogin_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("expected");
        // The user name is compared ignoring case and surrounding blanks. The password must match
        // exactly: case, a trailing space and the empty password all fail.
        QTest::newRow("exact") << "admin" << QString::fromStdString(Password) << true;
        QTest::newRow("user in another case")
            << "ADMIN" << QString::fromStdString(Password) << true;
        QTest::newRow("user with surrounding spaces")
            << "  admin " << QString::fromStdString(Password) << true;
        QTest::newRow("password differs in case") << "admin"
                                                  << "Secret1" << false;
        QTest::newRow("password with trailing space") << "admin"
                                                      << "secret1 " << false;
        QTest::newRow("wrong password") << "admin"
                                        << "secret2" << false;
        QTest::newRow("wrong user") << "root" << QString::fromStdString(Password) << false;
        QTest::newRow("empty password") << "admin"
                                        << "" << false;
    }

    void verifyLogin() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, expected);
        TStore store("unused.json");
        SetQuickAccount(store, "admin", Password);
        QCOMPARE(store.VerifyLogin(user.toStdString(), password.toStdString()), expected);
    }

    // The name is only looked at after the full derivation, so a wrong name and
    // a wrong password cost the same work.
    void wrongUserAndWrongPasswordCostTheSame() {
        TStore store("unused.json");
        SetQuickAccount(store, "admin", Password);
        // Counting lasts only while this scope lives; gCompressions is reset after it is
        // installed.
        const TSha256CompressorScope compressor(&CountingCompress);
        gCompressions = 0;
        QVERIFY(!store.VerifyLogin("admin", "wrong"));
        const int wrongPassword = gCompressions;
        gCompressions = 0;
        QVERIFY(!store.VerifyLogin("root", Password));
        // The same number of compressions for a wrong name as for a wrong password shows that the
        // full derivation runs even when the name is wrong.
        QCOMPARE(gCompressions, wrongPassword);
        // Each PBKDF2 iteration is an HMAC with an inner and an outer hash, so at least two
        // compressions per iteration show that the whole count ran.
        QVERIFY(wrongPassword >= 2 * QuickIterations);
    }

    void malformedAccountsNeverMatch_data() {
        QTest::addColumn<QString>("salt");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<int>("iterations");
        // A hash that would match, so in each row only the broken field can make the login fail.
        const QString goodHash =
            QString::fromStdString(DeriveHash(Password, FixedSalt, QuickIterations));
        // Each row breaks one field. A non-hex salt, an upper-case hash, a hash one digit short, a
        // negative count or an empty salt must all fail, even when the digits would otherwise
        // agree.
        QTest::newRow("salt not hex")
            << "000102030405060708090a0b0c0d0ezz" << goodHash << QuickIterations;
        QTest::newRow("hash in upper case")
            << QString::fromStdString(FixedSalt) << goodHash.toUpper() << QuickIterations;
        QTest::newRow("hash cut short")
            << QString::fromStdString(FixedSalt) << goodHash.left(63) << QuickIterations;
        QTest::newRow("negative iterations") << QString::fromStdString(FixedSalt) << goodHash << -1;
        QTest::newRow("no salt") << "" << goodHash << QuickIterations;
    }

    void malformedAccountsNeverMatch() {
        QFETCH(QString, salt);
        QFETCH(QString, hash);
        QFETCH(int, iterations);
        TStore store("unused.json");
        store.AdminUser = "admin";
        store.Salt = salt.toStdString();
        store.Hash = hash.toStdString();
        store.Iterations = iterations;
        QVERIFY(!store.VerifyLogin("admin", Password));
    }

    // An account stored with 1000 iterations still verifies with its own count. Only
    // SetCredentials moves it to AccountIterations, and the login still works afterwards.
    void storedIterationCountIsUsedUntilTheLoginChanges() {
        TStore store("unused.json");
        SetQuickAccount(store, "admin", Password);
        QVERIFY(store.VerifyLogin("admin", Password));
        store.SetCredentials("admin", Password);
        QCOMPARE(store.Iterations, AccountIterations);
        QVERIFY(store.VerifyLogin("admin", Password));
    }

    void randomFailureLeavesTheAccountAsItWas() {
        TStore store("unused.json");
        SetQuickAccount(store, "admin", Password);
        // While the scope lives, every random draw fails.
        const TRandomSourceScope source(&FailingSource);
        QVERIFY_THROWS_EXCEPTION(EVaultRandomError, store.SetCredentials("newname", "newpass"));
        // Every field and the old login must be as before, so nothing may be assigned once the
        // random draw fails.
        QCOMPARE(store.AdminUser, std::string("admin"));
        QCOMPARE(store.Salt, FixedSalt);
        QCOMPARE(store.Iterations, QuickIterations);
        QCOMPARE(store.Hash, DeriveHash(Password, FixedSalt, QuickIterations));
        QVERIFY(store.VerifyLogin("admin", Password));
    }

    // The admin object has user, hash and iterations but no salt, so the loaded store must report
    // no account.
    void fileWithoutSaltHasNoAccount() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("data.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": 1, "app": "Quorvel", "nextId": 1,
                      "admin": {"user": "admin", "hash": "00", "iterations": 1000},
                      "categories": [], "expenses": []})");
        file.close();
        TStore store(path.toStdString());
        store.Load();
        QVERIFY(!store.HasAccount());
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestAccount)
#include "tst_account.moc"
