// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OFX statements, version 1 (SGML) and 2 (XML), read through libofx: the
// format's own library, which knows its DTDs, its headers, its character
// sets and its banks' deviations better than a reader of our own could.

#include "statement/StatementRow.h"

#include <QByteArray>

struct TOfxStatement {
    TStatementRows Rows;
    // Whether libofx found a statement at all (an account or a statement
    // block); a file without one is no OFX statement.
    bool Found = false;
};

// Reads the bytes of an OFX file. libofx reads only from a file, so the
// bytes go to a private temporary file first: it then reads exactly what
// was checked (see ReadStatementFile), not what the path names by now.
// Raises std::runtime_error when the temporary file cannot be written.
TOfxStatement ReadOfx(const QByteArray& bytes);

// Whether the bytes start the way an OFX file does: the SGML header
// ("OFXHEADER:") or an XML one with an <?OFX ...?> processing instruction,
// or an <OFX> element near the start.
bool LooksLikeOfx(const QByteArray& bytes);
