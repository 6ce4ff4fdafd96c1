// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a store as the data-file or the export document: indented JSON in
// the layout of RapidJSON's PrettyWriter, produced straight from the store.

#include <cstddef>
#include <functional>
#include <string_view>

class TStore;

// Receives the document piece by piece, in order.
using TPieceSink = std::function<void(std::string_view piece)>;

// About how many bytes WriteDocument hands to the sink at a time.
constexpr size_t kDocumentPieceBytes = size_t(1) << 20;

// Writes the store's document to the sink: the data-file form when full,
// else the export form. The pieces are about pieceBytes each (at least one
// category or entry); the sink may raise, which ends the writing.
void WriteDocument(const TStore& store, bool full, const TPieceSink& sink,
                   size_t pieceBytes = kDocumentPieceBytes);

// About how many bytes the store's document takes, to reserve room for it.
size_t DocumentSizeEstimate(const TStore& store);
