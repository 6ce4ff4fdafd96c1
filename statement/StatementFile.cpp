// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/StatementFile.h"

#include "platform/FileBuffer.h"
#include "platform/ReadableFile.h"
#include "statement/CsvMapping.h"
#include "statement/OfxReader.h"

#include <QFile>

#include <new>
#include <system_error>
#include <unistd.h>

namespace {

// The descriptor closed however the read ends.
class TDescriptor {
public:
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
    const TDescriptor fd(OpenFileForReading(path, size));
    if (size > kMaxStatementBytes)
        throw std::runtime_error("Cannot open the file " + path +
                                 ": it is larger than 64 MiB, far more than any bank statement");
    TFileBuffer buffer = TFileBuffer::ReadOpen(fd.Get(), path, 0);
    if (buffer.Size() > kMaxStatementBytes)
        throw std::runtime_error("Cannot read the file " + path + ": it grew while it was read");
    return QByteArray(buffer.Data(), qsizetype(buffer.Size()));
}

void ReadCsv(const QString& text, TStatementFile& file) {
    const TCsvDialect dialect = DetectCsvDialect(text);
    file.CsvRows = SplitCsv(text, dialect.Delimiter);
    file.Layout = DetectCsvLayout(file.CsvRows, dialect);
    file.Mapping = GuessCsvMapping(file.Layout, file.CsvRows);
}

bool Parse(const QByteArray& bytes, TStatementFile& file, QString& error) {
    if (LooksLikeOfx(bytes)) {
        file.Format = sfOfx;
        TOfxStatement ofx = ReadOfx(bytes);
        file.Rows = std::move(ofx.Rows);
        if (!ofx.Found)
            error = QStringLiteral("The file looks like OFX, but holds no statement.");
        return ofx.Found;
    }
    TDecodedText decoded = DecodeText(bytes);
    file.Encoding = decoded.Encoding;
    if (LooksLikeQif(decoded.Text)) {
        file.Format = sfQif;
        TQifStatement qif = ReadQif(decoded.Text);
        file.Rows = std::move(qif.Rows);
        file.SplitTransactions = qif.SplitTransactions;
        file.QifDates = qif.DateFormat;
        return true;
    }
    file.Format = sfCsv;
    ReadCsv(decoded.Text, file);
    if (file.Layout.ColumnCount >= 2 && !file.CsvRows.empty())
        return true;
    error = QStringLiteral("The file holds no table of transactions.");
    return false;
}

} // namespace

bool ReadStatementBytes(const QByteArray& bytes, TStatementFile& file, QString& error) {
    file = TStatementFile();
    try {
        if (Parse(bytes, file, error))
            return true;
    } catch (const std::bad_alloc&) {
        error = QStringLiteral("There is not enough memory to read the file.");
    } catch (const std::exception& e) {
        error = QString::fromStdString(e.what());
    }
    file = TStatementFile();
    return false;
}

bool ReadStatementFile(const QString& path, TStatementFile& file, QString& error) {
    QByteArray bytes;
    try {
        bytes = ReadBytes(QFile::encodeName(path).toStdString());
    } catch (const std::system_error& e) {
        error = QString::fromStdString(e.what());
        return false;
    } catch (const std::bad_alloc&) {
        error = QStringLiteral("There is not enough memory to read the file.");
        return false;
    } catch (const std::exception& e) {
        error = QString::fromStdString(e.what());
        return false;
    }
    return ReadStatementBytes(bytes, file, error);
}
