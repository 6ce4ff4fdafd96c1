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
#include <cstdint>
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

// What a piece proved: whether its part of the cut is right, and which of
// the top level's members it read (the first piece, and the members after
// the entry list that the last one read).
struct TPieceOutcome {
    bool Proved = false;
    uint32_t RootMembers = 0;
};

// The rest of the last piece after its entry list: either the document's
// closing brace, or the members written after the entry list and then that
// brace. Those members are parsed as a document of their own, their comma
// standing in for its opening brace, into doc; right only when it holds
// nothing but members written after the entry list.
TPieceOutcome ParseTail(char* text, size_t pos, size_t length, const TDate& today, TDocument& doc) {
    while (pos < length && IsJsonSpace(text[pos]))
        ++pos;
    if (pos == length)
        return {};
    if (text[pos] == '}') {
        ++pos;
        while (pos < length && IsJsonSpace(text[pos]))
            ++pos;
        return {pos == length, 0};
    }
    if (text[pos] != ',')
        return {};
    text[pos] = '{';
    TDocument tail;
    const TParseOutcome parsed = ParseInto(text + pos, tkDocument, today, tail);
    if (parsed.Result != prObject || (parsed.RootMembers & ~MembersAfterEntries()) != 0)
        return {};
    pos += parsed.End;
    while (pos < length && IsJsonSpace(text[pos]))
        ++pos;
    if (pos != length)
        return {};
    doc.Budgets = std::move(tail.Budgets);
    return {true, parsed.RootMembers};
}

// Reads one piece of the file into a text of its own and parses it. The
// first piece (the document up to the first cut) is closed with "]}": it
// proves its cut right when the document ends exactly there and the "]"
// closed the entry list being filled. A middle piece (the text between two
// cuts, without the comma and the line break) is framed as "[" ... "]":
// right when that list ends exactly at the "]", so the piece is nothing but
// whole entries. The last piece is opened with "[": right when its list is
// followed by the rest of the document as the writer ends it (ParseTail).
TPieceOutcome ParsePiece(const TFileRanges& file, size_t begin, size_t end, TPieceKind kind,
                         const TDate& today, TDocument& doc) {
    const std::string_view head = kind == pkFirst ? "" : "[";
    const std::string_view tail = kind == pkFirst ? "]}" : kind == pkMiddle ? "]" : "";
    const size_t length = head.size() + (end - begin) + tail.size();
    const std::unique_ptr<char[]> text(new char[length + kParsePadding]);
    char* p = text.get();
    std::memcpy(p, head.data(), head.size());
    p += head.size();
    if (!file.ReadAt(begin, end - begin, p))
        return {};
    p += end - begin;
    std::memcpy(p, tail.data(), tail.size());
    std::memset(p + tail.size(), 0, kParsePadding);

    const TParseOutcome parsed =
        ParseInto(text.get(), kind == pkFirst ? tkDocument : tkEntryList, today, doc);
    if (parsed.Result != prObject)
        return {};
    switch (kind) {
    case pkFirst:
        return {parsed.End == length && parsed.EndedAfterEntries, parsed.RootMembers};
    case pkMiddle:
        return {parsed.End == length, 0};
    case pkLast:
        return ParseTail(text.get(), parsed.End, length, today, doc);
    }
    return {};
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
    std::vector<TPieceOutcome> outcomes(count);
    RunInParallel(count, [&](size_t i) {
        const TPieceKind kind = i == 0 ? pkFirst : i + 1 == count ? pkLast : pkMiddle;
        outcomes[i] = ParsePiece(file, pieces[i].Begin, pieces[i].End, kind, today, docs[i]);
    });
    if (!std::all_of(outcomes.begin(), outcomes.end(),
                     [](const TPieceOutcome& piece) { return piece.Proved; }))
        return std::nullopt;
    // A member both before the entries and after them: the first counts,
    // which the whole parse decides.
    if ((outcomes.front().RootMembers & outcomes.back().RootMembers) != 0)
        return std::nullopt;

    TDocument& doc = docs[0];
    if (outcomes.back().RootMembers != 0)
        doc.Budgets = std::move(docs.back().Budgets);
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
