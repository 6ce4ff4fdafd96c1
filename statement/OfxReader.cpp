// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/OfxReader.h"

#include <QTemporaryFile>

#include <libofx/libofx.h>

#include <cmath>
#include <ctime>
#include <stdexcept>

namespace {

struct TOfxRun {
    TOfxStatement Statement;
    bool Failed = false; // a callback could not store a transaction
};

QString OfxText(const char* text) {
    // libofx hands the file's own characters on; OFX 2 is UTF-8, and OFX 1
    // files of the program's users are ASCII or UTF-8 in practice.
    return QString::fromUtf8(text).trimmed();
}

TDate DayOf(time_t moment) {
    // libofx turns the statement's day (and its time zone, when it gives
    // one) into a moment; the local calendar gives the day back.
    struct tm local {};
    localtime_r(&moment, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int OnAccount(const struct OfxAccountData, void* user) {
    static_cast<TOfxRun*>(user)->Statement.Found = true;
    return 0;
}

int OnStatement(const struct OfxStatementData, void* user) {
    static_cast<TOfxRun*>(user)->Statement.Found = true;
    return 0;
}

int OnTransaction(const struct OfxTransactionData data, void* user) {
    TOfxRun& run = *static_cast<TOfxRun*>(user);
    // No exception may cross the C library.
    try {
        // Investment transactions (buys, sells of securities) are no
        // expenses or incomes.
        if (data.invtransactiontype_valid)
            return 0;
        TStatementRow row;
        row.Line = int(run.Statement.Rows.size()) + 1;
        row.Description = JoinDescription({data.name_valid ? OfxText(data.name) : QString(),
                                           data.memo_valid ? OfxText(data.memo) : QString()});
        if (!data.date_posted_valid)
            row.Problem = rdBadDate;
        else
            row.Date = DayOf(data.date_posted);
        const double cents = data.amount_valid ? std::round(data.amount * 100.0) : 0.0;
        if (row.Problem == rdNone && !data.amount_valid)
            row.Problem = rdNoAmount;
        else if (row.Problem == rdNone && !(std::fabs(cents) < 1e14))
            row.Problem = rdBadAmount;
        else if (row.Problem == rdNone && cents == 0.0)
            row.Problem = rdZeroAmount;
        if (row.Problem == rdNone) {
            row.IsIncome = cents > 0;
            row.Amount = int64_t(std::fabs(cents));
        }
        run.Statement.Rows.push_back(std::move(row));
    } catch (...) {
        run.Failed = true;
    }
    return 0;
}

// libofx reports on the console by default; the program tells the user
// through its own messages instead.
void SilenceLibofx() {
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = 0;
    ofx_DEBUG3_msg = ofx_DEBUG4_msg = ofx_DEBUG5_msg = 0;
    ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg = ofx_ERROR_msg = 0;
}

} // namespace

bool LooksLikeOfx(const QByteArray& bytes) {
    const QByteArray head = bytes.left(4096).toUpper();
    return head.trimmed().startsWith("OFXHEADER") || head.contains("<?OFX") ||
           head.contains("<OFX>");
}

TOfxStatement ReadOfx(const QByteArray& bytes) {
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("Cannot write a temporary file for the OFX reader: " +
                                 file.errorString().toStdString());
    TOfxRun run;
    SilenceLibofx();
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_account_cb(context, OnAccount, &run);
    ofx_set_statement_cb(context, OnStatement, &run);
    ofx_set_transaction_cb(context, OnTransaction, &run);
    libofx_proc_file(context, QFile::encodeName(file.fileName()).constData(), OFX);
    libofx_free_context(context);
    if (run.Failed)
        throw std::bad_alloc();
    return std::move(run.Statement);
}
