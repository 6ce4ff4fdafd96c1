// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parsing a large document in pieces, each on a thread of its own.

#include "store/DocumentReader.h"
#include "store/Parallel.h"

#include <optional>

class TFileRanges;

// The document read and parsed in pieces on several threads, as the options
// allow. nullopt when the file was not cut, or when a piece did not prove its
// cut right: then only parsing it whole tells a damaged file from a
// misplaced cut. The file layer's errors pass through.
std::optional<TDocument> ParseInPieces(const TFileRanges& file, const TParallelOptions& options);
