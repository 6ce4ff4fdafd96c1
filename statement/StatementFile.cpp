// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/StatementFile.h"

#include "platform/FileBuffer.h"
#include "platform/ReadableFile.h"
#include "statement/OfxReader.h"
#include "statement/StatementText.h"

#include <QFile>

#include <new>
#include <stdexcept>
#include <unistd.h>

namespace {

// The descriptor closed however the read ends.
class TDescriptor {
public:
    // Owns the descriptor from the moment it is opened; copying is deleted so that the descriptor
    // is closed exactly once.
    explicit TDescriptor(int fd) : FFd(fd) {}
    ~TDescriptor() { ::close(FFd); }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return FFd; }

private:
    int FFd;
};

QByteArray ReadBytes(const std::string& path) {
    size_t size = 0;
    // The descriptor is wrapped at once, so the size check's throw below and any failure in the
    // read still close it.
    const TDescriptor fd(OpenFileForReading(path, size));
    if (size > kMaxStatementBytes)
        throw std::runtime_error("Cannot open the file " + path +
                                 ": it is larger than 64 MiB, far more than any bank statement");
    TFileBuffer buffer = TFileBuffer::ReadOpen(fd.Get(), path, 0);
    // Checked again after the read because the file can change between the open and the read;
    // without this a file that grew past the 64 MiB limit would get through.
    if (buffer.Size() > kMaxStatementBytes)
        throw std::runtime_error("Cannot read the file " + path + ": it grew while it was read");
    // The QByteArray copies the bytes, so the buffer can be released when this returns.
    return QByteArray(buffer.Data(), qsizetype(buffer.Size()));
}

bool Parse(const QByteArray& bytes, TStatementFile& file, QString& error) {
    if (LooksLikeOfx(bytes)) {
        file.Format = sfOfx;
        TOfxStatement ofx = ReadOfx(bytes);
        file.Rows = std::move(ofx.Rows);
        // The rows are moved in even when no statement was found, but returning false makes
        // Guarded empty the file again.
        if (!ofx.Found)
            error = QStringLiteral("The file looks like OFX, but holds no statement.");
        return ofx.Found;
    }
    // Any file not recognised as OFX takes the text path, which tries QIF and then CSV.
    return ReadStatementText(bytes, file, error);
}

// Runs a read into the emptied file; what it raises becomes the reason in
// error, and a read that fails leaves the file empty.
template <class TRead> bool Guarded(TStatementFile& file, QString& error, const TRead& read) {
    // Emptied first so that no field from an earlier read of the same object survives into this
    // one.
    file = TStatementFile();
    try {
        if (read())
            return true;
    } catch (const std::bad_alloc&) {
        error = QStringLiteral("There is not enough memory to read the file.");
    } catch (const std::exception& e) {
        error = QString::fromStdString(e.what());
    }
    // Emptied again so that a read that returned false or threw leaves nothing half-filled; error
    // keeps whatever reason Parse set.
    file = TStatementFile();
    return false;
}

} // namespace

bool ReadStatementBytes(const QByteArray& bytes, TStatementFile& file, QString& error) {
    return Guarded(file, error, [&] { return Parse(bytes, file, error); });
}

bool ReadStatementFile(const QString& path, TStatementFile& file, QString& error) {
    return Guarded(file, error, [&] {
        // QFile::encodeName turns the path into the local 8-bit form that the system's open call
        // expects.
        return Parse(ReadBytes(QFile::encodeName(path).toStdString()), file, error);
    });
}
