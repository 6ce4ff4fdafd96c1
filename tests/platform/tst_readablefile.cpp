// SPDX-License-Identifier: GPL-3.0-or-later
// A file read whole is a regular file of at most 1 GiB: a pipe, a device, a
// folder, a socket or a huge (sparse) file is refused with its reason before
// anything is read, and at once, never waiting on a pipe's writer.

#include "platform/FileBuffer.h"
#include "platform/FileRanges.h"
#include "platform/ReadableFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

Q_DECLARE_METATYPE(TFileRefusal)

namespace {

// Converts a Qt path to the platform's file-name encoding so the POSIX calls below see the same
// bytes as QFile.
std::string S(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

// The refusal the read raised, or 0 when it read or failed otherwise.
template <typename TRead> int RefusalOf(TRead&& read) {
    try {
        read();
    } catch (const std::system_error& e) {
        return e.code().category() == FileRefusalCategory() ? e.code().value() : -1;
    }
    return 0;
}

} // namespace

class TestReadableFile : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

    // Every row shares one temporary folder, so each row builds its names from its own kind to
    // avoid colliding with earlier rows.
    QString PathOf(const QString& name) const { return FDir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(FDir.isValid()); }

    void anythingButARegularFileIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<TFileRefusal>("refusal");
        QTest::newRow("named pipe") << "fifo" << frNotFile;
        // A character device whose read never ends, so it is caught by type, not by size.
        QTest::newRow("/dev/zero") << "zero" << frNotFile;
        QTest::newRow("folder") << "folder" << frFolder;
        QTest::newRow("socket") << "socket" << frNotFile;
        // Truncating to one byte past the limit gives that size with no data written, so the check
        // must rest on the reported size.
        QTest::newRow("sparse file just over 1 GiB") << "sparse" << frTooLarge;
        QTest::newRow("symbolic link to a pipe") << "fifolink" << frNotFile;
    }
    void anythingButARegularFileIsRefused() {
        QFETCH(QString, kind);
        QFETCH(TFileRefusal, refusal);
        std::string path = S(PathOf(kind));
        int socketFd = -1;
        if (kind == "fifo" || kind == "fifolink") {
            // Nothing ever opens this pipe for writing, so a reader that opened it blocking would
            // hang the test; passing shows the refusal comes without waiting.
            QCOMPARE(::mkfifo(S(PathOf("pipe-" + kind)).c_str(), 0600), 0);
            if (kind == "fifo")
                path = S(PathOf("pipe-" + kind));
            else
                QCOMPARE(::symlink(S(PathOf("pipe-" + kind)).c_str(), path.c_str()), 0);
        } else if (kind == "zero") {
            path = "/dev/zero";
        } else if (kind == "folder") {
            QCOMPARE(::mkdir(path.c_str(), 0700), 0);
        } else if (kind == "socket") {
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The zero-filled address keeps its last byte as terminator only while the path is
            // shorter than sun_path.
            QVERIFY(path.size() < sizeof address.sun_path);
            path.copy(address.sun_path, path.size());
            QCOMPARE(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address),
                     0);
        } else {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::ftruncate(fd, off_t(kMaxReadFileSize) + 1), 0);
            ::close(fd);
        }

        // Both readers must refuse with the same code.
        QCOMPARE(RefusalOf([&] { TFileBuffer::Read(path, 16); }), int(refusal));
        QCOMPARE(RefusalOf([&] { TFileRanges file(path); }), int(refusal));
        // Built again only to inspect the message; the check above already proved it throws.
        try {
            TFileRanges file(path);
        } catch (const std::system_error& e) {
            // The message names the file and says why.
            const std::string message = e.what();
            QVERIFY(message.find(path) != std::string::npos);
            // Each refusal has its own phrase: a folder, the 1 GiB limit, or anything else not
            // being a regular file.
            QVERIFY(message.find(refusal == frFolder ? "folder"
                                 : refusal == frTooLarge
                                     ? "1 GiB"
                                     : "not a regular file") != std::string::npos);
        }
        // Closing the descriptor leaves the bound socket file inside the temporary folder.
        if (socketFd >= 0)
            ::close(socketFd);
    }

    void aRegularFileUpToTheLimitIsRead_data() {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("file") << false;
        QTest::newRow("symbolic link to a file") << true;
    }
    void aRegularFileUpToTheLimitIsRead() {
        QFETCH(bool, throughLink);
        const std::string file = S(PathOf(throughLink ? "target" : "plain"));
        {
            // Closing at the end of this scope flushes the bytes before they are read back.
            QFile out(QString::fromStdString(file));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("{\"nextId\": 1}");
        }
        std::string path = file;
        if (throughLink) {
            path = S(PathOf("link"));
            QCOMPARE(::symlink(file.c_str(), path.c_str()), 0);
        }
        TFileBuffer buffer = TFileBuffer::Read(path, 4);
        QCOMPARE(std::string(buffer.Data(), buffer.Size()), std::string("{\"nextId\": 1}"));
        TFileRanges ranges(path);
        // The written text is 13 bytes, and through a link the size is the target's.
        QCOMPARE(ranges.Size(), size_t(13));
    }
};

QTEST_GUILESS_MAIN(TestReadableFile)
#include "tst_readablefile.moc"
