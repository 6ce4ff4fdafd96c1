// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a data-file or export document: the parser's events go straight
// into plain lists (TDocument), which reach a store only once the whole text
// has parsed. A large file is parsed in pieces on several threads
// (PieceParse.cpp); whatever those cannot prove right is parsed whole here.

#include "store/DocumentReader.h"

#include "platform/FileBuffer.h"
#include "platform/FileRanges.h"
#include "store/LoadHandler_p.h"
#include "store/NumberText_p.h"
#include "store/PieceParse_p.h"
#include "store/TextScans_p.h"

namespace {

// Parses the text (after any byte order mark) into doc, in place: the text is
// used up. It must be followed by kParsePadding zero bytes. prDamaged when it
// is not a JSON document whose top level is an object.
TParseResult ParseInPlace(char* text, size_t length, TDocument& doc) {
    doc = TDocument();
    const TParseOutcome parsed = ParseInto(text, tkDocument, std::nullopt, doc);
    if (parsed.Result != prObject)
        return parsed.Result;
    // The stream ends at the first NUL byte: anything but white space after
    // the document (a NUL included) makes the file damaged.
    size_t pos = parsed.End;
    while (pos < length && IsJsonSpace(text[pos]))
        ++pos;
    return pos == length ? prObject : prDamaged;
}

} // namespace

std::optional<TDocument> ReadDocument(const std::string& path, const TParallelOptions& options) {
    const TFileRanges file(path);
    if (std::optional<TDocument> doc = ParseInPieces(file, options))
        return doc;
    TFileBuffer text = file.ReadWhole(kParsePadding);
    size_t start = ByteOrderMarkLength(text.Data(), text.Size());
    TDocument doc;
    TParseResult result = ParseInPlace(text.Data() + start, text.Size() - start, doc);
    if (result == prHugeNumber) {
        // Rare: parsing in place used the text up, so read it again.
        text = file.ReadWhole(kParsePadding);
        start = ByteOrderMarkLength(text.Data(), text.Size());
        NeutraliseHugeNumbers(text.Data() + start, text.Size() - start);
        result = ParseInPlace(text.Data() + start, text.Size() - start, doc);
    }
    if (result != prObject)
        return std::nullopt;
    return doc;
}
