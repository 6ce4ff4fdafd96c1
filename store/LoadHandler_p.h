// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load handler: parses a document's text in place, its events going
// straight into a TDocument.

#include "lang/Calendar.h"
#include "store/DocumentReader.h"

#include <cstddef>
#include <optional>

// What a text handed to the parse holds: a whole document, or a list of
// entries cut out of one (a piece of a split document, see ParseInPieces).
enum TTextKind { tkDocument, tkEntryList };

enum TParseResult {
    prObject,     // parsed, and the top level opened as it should
    prDamaged,    // not JSON, or not a document of that kind
    prHugeNumber, // a number beyond the double range (see NeutraliseHugeNumbers)
};

struct TParseOutcome {
    TParseResult Result = prDamaged;
    // Where the parser stopped: after the top level's closing bracket when
    // parsed, so what follows is the caller's to check.
    size_t End = 0;
    // Whether the document closed right after the entry list it was filling.
    bool EndedAfterEntries = false;
};

// Parses the text, which must be followed by kParsePadding zero bytes, into
// doc, in place: the text is used up. Members are looked up by name; the
// first of repeated members counts, and a member of another JSON type than
// expected leaves the default. Entries without a day take `today`, or when
// that is not given the current day.
TParseOutcome ParseInto(char* text, TTextKind kind, std::optional<TDate> today, TDocument& doc);

// A piece that held the members after the entry list (parsed as a document
// of their own) gives them to the document of the first piece. False, and
// nothing moved, when the piece holds a member that only the whole parse
// places right: one the first piece read already (the first counts), or one
// that is not written after the entries.
bool TakeTrailingMembers(TDocument& doc, TDocument& trailing);
