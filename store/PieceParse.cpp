// SPDX-License-Identifier: GPL-3.0-or-later
// A large document is parsed in pieces, each on a thread of its own. The cuts
// go through commas between two entries of the entry list, found by the
// layout the program writes itself (kEntryBoundary): the closing brace of one
// entry and the opening brace of the next on lines of their own. A cut in
// the wrong place (a file written by hand, a damaged one) is never trusted:
// each piece is parsed as a JSON text of its own, framed so that it proves
// its part of the cut right, and when any piece fails the document is parsed
// whole, which alone tells a damaged file from a misplaced cut.

#include "store/PieceParse_p.h"

#include "platform/FileRanges.h"
#include "store/DocumentLayout_p.h"
#include "store/LoadHandler_p.h"
#include "store/TextScans_p.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Where the first entry boundary starting in [from, until) has its comma;
// npos when there is none. The file is read in windows of `window` bytes,
// each with the bytes of a boundary that starts at its end.
size_t FindBoundary(const TFileRanges& file, size_t from, size_t until, size_t window) {
    std::string buffer;
    const size_t overlap = kEntryBoundary.size() - 1;
    for (size_t at = from; at < until; at += window) {
        const size_t length = std::min(window + overlap, file.Size() - at);
        buffer.resize(length);
        if (!file.ReadAt(at, length, buffer.data()))
            return std::string_view::npos;
        const size_t hit = std::string_view(buffer).find(kEntryBoundary);
        if (hit != std::string_view::npos)
            return at + hit < until ? at + hit + kCommaInBoundary : std::string_view::npos;
    }
    return std::string_view::npos;
}

// Commas that cut the file's text (from `start` on) into about `pieces`
// pieces of about equal size: each looked for in its own stretch of the
// text, so there are fewer when the boundaries run out.
std::vector<size_t> FindCuts(const TFileRanges& file, size_t start, size_t pieces, size_t window) {
    std::vector<size_t> cuts;
    const size_t stretch = (file.Size() - start) / pieces;
    size_t from = start;
    for (size_t i = 1; i < pieces; ++i) {
        const size_t until = i + 1 == pieces ? file.Size() : start + stretch * (i + 1);
        const size_t comma = FindBoundary(file, std::max(from, start + stretch * i), until, window);
        if (comma == std::string_view::npos)
            continue;
        cuts.push_back(comma);
        from = comma - kCommaInBoundary + kEntryBoundary.size() - 1;
    }
    return cuts;
}

enum TPieceKind { pkFirst, pkMiddle, pkLast };

// Reads one piece of the file into a text of its own and parses it. The
// first piece (the document up to the first cut) is closed with "]}": it
// proves its cut right when the document ends exactly there and the "]"
// closed the entry list being filled. A middle piece (the text between two
// cuts, without the comma and the line break) is framed as "[" ... "]":
// right when that list ends exactly at the "]", so the piece is nothing but
// whole entries. The last piece is opened with "[": right when its list is
// followed by nothing but the document's closing brace and white space, or
// by a comma and the members written after the entries: those are read as
// an object of their own, the comma becoming its opening brace, into the
// piece's document (TakeTrailingMembers hands them on), and are right when
// that object ends where the document does.
bool ParsePiece(const TFileRanges& file, size_t begin, size_t end, TPieceKind kind,
                const TDate& today, TDocument& doc) {
    const std::string_view head = kind == pkFirst ? "" : "[";
    const std::string_view tail = kind == pkFirst ? "]}" : kind == pkMiddle ? "]" : "";
    const size_t length = head.size() + (end - begin) + tail.size();
    const std::unique_ptr<char[]> text(new char[length + kParsePadding]);
    char* p = text.get();
    std::memcpy(p, head.data(), head.size());
    p += head.size();
    if (!file.ReadAt(begin, end - begin, p))
        return false;
    p += end - begin;
    std::memcpy(p, tail.data(), tail.size());
    std::memset(p + tail.size(), 0, kParsePadding);

    const TParseOutcome parsed =
        ParseInto(text.get(), kind == pkFirst ? tkDocument : tkEntryList, today, doc);
    if (parsed.Result != prObject)
        return false;
    size_t pos = parsed.End;
    switch (kind) {
    case pkFirst:
        return pos == length && parsed.EndedAfterEntries;
    case pkMiddle:
        return pos == length;
    case pkLast:
        while (pos < length && IsJsonSpace(text[pos]))
            ++pos;
        if (pos < length && text[pos] == ',') {
            // The entry list's parse ended before the comma and left it as
            // it was, and the padding follows the text as before.
            text[pos] = '{';
            const TParseOutcome members = ParseInto(text.get() + pos, tkDocument, today, doc);
            if (members.Result != prObject)
                return false;
            pos += members.End;
        } else {
            if (pos == length || text[pos] != '}')
                return false;
            ++pos;
        }
        while (pos < length && IsJsonSpace(text[pos]))
            ++pos;
        return pos == length;
    }
    return false;
}

} // namespace

std::optional<TDocument> ParseInPieces(const TFileRanges& file, const TParallelOptions& options) {
    const size_t minPiece = std::max<size_t>(options.MinPieceBytes, 1);
    if (file.Size() / minPiece < 2)
        return std::nullopt;
    const size_t wanted = std::min(ThreadCount(options), file.Size() / minPiece);
    if (wanted < 2)
        return std::nullopt;
    char mark[3];
    const size_t start = file.ReadAt(0, 3, mark) ? ByteOrderMarkLength(mark, 3) : 0;
    // Boundaries lie a few hundred bytes apart in a written file.
    const size_t window = std::clamp<size_t>(minPiece, 64, 64 << 10);
    const std::vector<size_t> cuts = FindCuts(file, start, wanted, window);
    if (cuts.empty())
        return std::nullopt;

    struct TRange {
        size_t Begin, End;
    };
    std::vector<TRange> pieces;
    size_t begin = start;
    for (const size_t cut : cuts) {
        pieces.push_back({begin, cut});
        begin = cut + 2; // past the comma and the line break
    }
    pieces.push_back({begin, file.Size()});
    const size_t count = pieces.size();

    const TDate today = ::Today(); // one day for entries without one, in every piece
    std::vector<TDocument> docs(count);
    const std::unique_ptr<bool[]> proved(new bool[count]());
    RunInParallel(count, [&](size_t i) {
        const TPieceKind kind = i == 0 ? pkFirst : i + 1 == count ? pkLast : pkMiddle;
        proved[i] = ParsePiece(file, pieces[i].Begin, pieces[i].End, kind, today, docs[i]);
    });
    if (!std::all_of(proved.get(), proved.get() + count, [](bool ok) { return ok; }))
        return std::nullopt;

    TDocument& doc = docs[0];
    if (!TakeTrailingMembers(doc, docs[count - 1]))
        return std::nullopt;
    doc.Pieces = count;
    size_t total = 0;
    for (const TDocument& piece : docs)
        total += piece.Entries.size();
    doc.Entries.reserve(total);
    for (size_t i = 1; i < count; ++i) {
        for (std::unique_ptr<TExpense>& entry : docs[i].Entries)
            doc.Entries.push_back(std::move(entry));
    }
    return std::move(doc);
}
