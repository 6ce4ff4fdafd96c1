// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a bank file from its bytes. Banks write their exports in
// whatever their software was set to: UTF-8 with or without a byte order
// mark, UTF-16 (spreadsheet programs' "Unicode text"), or the Windows code
// page of Western Europe. The encoding is read from the bytes themselves.

#include <QByteArray>
#include <QString>

enum TTextEncoding : int {
    teUtf8,
    teUtf8Bom,
    teUtf16Le,
    teUtf16Be,
    teWindows1252,
};

struct TDecodedText {
    QString Text; // without the byte order mark
    TTextEncoding Encoding = teUtf8;
};

// A byte order mark decides; without one, UTF-16 shows by its zero bytes
// (the statement's digits and separators are ASCII), and text that is not
// valid UTF-8 is Windows-1252, which gives every byte a character.
TDecodedText DecodeText(const QByteArray& bytes);

// The encoding's usual name ("UTF-8", "UTF-16LE", "Windows-1252"), as the
// mapping dialog shows what was found.
QString EncodingName(TTextEncoding encoding);
