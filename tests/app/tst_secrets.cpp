// SPDX-License-Identifier: GPL-3.0-or-later
// No copy of a typed password stays in the process's memory once the
// account is made or the administrator has signed in: every buffer that
// held its UTF-8 bytes was overwritten before it was freed. The test reads
// its own writable memory, as a core dump would show it, for those bytes.
// Whether a freed copy survives depends on the allocator handing its block
// out again: under AddressSanitizer, which holds freed blocks back, nothing
// does, so that build finds every copy left unwiped.

#include "MainFormTestSupport.h"
#include "controls/Button.h"
#include "tests/controls/ControlTestSupport.h"

#include <QFile>
#include <QtTest>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace controltest;

namespace {

// The password, typed as UTF-16 key events. Its UTF-8 form exists in this
// test only masked, so that the search cannot find the test's own needle.
// It is long, and only its middle is searched for: a freed block's first
// bytes are overwritten by the allocator's own bookkeeping, its middle is
// not, and a block of this size is seldom handed out again soon.
const char16_t kTyped[] =
    u"Wipe-Check-7#pass!Qz-the-middle-of-this-long-passphrase-must-never-stay-in-memory-42";
constexpr qsizetype kSearchedFrom = 24;
constexpr qsizetype kSearchedLength = 48;
constexpr unsigned char kMask = 0x5A;

std::vector<unsigned char> MaskedUtf8() {
    QByteArray utf8 = QString::fromUtf16(kTyped).toUtf8();
    std::vector<unsigned char> masked(static_cast<size_t>(kSearchedLength));
    for (size_t i = 0; i < masked.size(); ++i)
        masked[i] = static_cast<unsigned char>(utf8[kSearchedFrom + qsizetype(i)]) ^ kMask;
    utf8.fill('\0'); // the test leaves no copy of its own
    return masked;
}

// How often the masked bytes occur, unmasked, in the writable memory of
// this process (regions larger than 1 GiB, such as a sanitizer's shadow,
// hold no heap and are skipped).
int CopiesInMemory(const std::vector<unsigned char>& masked) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    const int mem = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (mem < 0)
        return -1;
    int found = 0;
    std::vector<unsigned char> chunk;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || !fields[1].startsWith("rw"))
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        const quint64 begin = range[0].toULongLong(nullptr, 16);
        const quint64 end = range[1].toULongLong(nullptr, 16);
        if (end - begin > (quint64(1) << 30))
            continue;
        chunk.resize(size_t(end - begin));
        const ssize_t got = ::pread(mem, chunk.data(), chunk.size(), off_t(begin));
        if (got <= 0)
            continue;
        for (size_t i = 0; i + masked.size() <= size_t(got); ++i) {
            if ((chunk[i] ^ kMask) != masked[0])
                continue;
            size_t k = 1;
            while (k < masked.size() && (chunk[i + k] ^ kMask) == masked[k])
                ++k;
            found += k == masked.size() ? 1 : 0;
        }
    }
    ::close(mem);
    return found;
}

} // namespace

class TestSecrets : public QObject {
    Q_OBJECT

    TWindowTestScope FScope;

private slots:
    void init() { StartWindowTest(); }

    void noCopyOfThePasswordStaysBehind() {
        const std::vector<unsigned char> masked = MaskedUtf8();
        const QString password = QString::fromUtf16(kTyped);
        {
            TMainForm form(DataPath().toStdString());
            ShowOffscreen(form);
            for (const char* field : {loginparts::kPasswordEdit, loginparts::kConfirmEdit})
                QTest::keyClicks(LoginEdit(form, field), password);
            QTest::keyClick(LoginEdit(form, loginparts::kConfirmEdit), Qt::Key_Return);
            QVERIFY(form.SignedIn());
            DrainQueue();
            QCOMPARE(CopiesInMemory(masked), 0); // after the account was made

            form.CmdLogOut();
            SubmitSignIn(form, QStringLiteral("admin"), password);
            QVERIFY(form.SignedIn());
            DrainQueue();
            QCOMPARE(CopiesInMemory(masked), 0); // after a sign-in
        }
        QCOMPARE(CopiesInMemory(masked), 0);
    }
};

QTEST_MAIN(TestSecrets)
#include "tst_secrets.moc"
