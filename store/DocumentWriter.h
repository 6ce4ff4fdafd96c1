#pragma once
// Writing a store as the data-file or the export document: indented JSON,
// produced through RapidJSON's PrettyWriter straight from the store.

#include <cstddef>
#include <functional>
#include <string_view>

class TStore;

// Receives the document piece by piece, in order.
using TPieceSink = std::function<void(std::string_view piece)>;

// Writes the store's document to the sink: the data-file form when full,
// else the export form. The pieces are about a megabyte each; the sink may
// raise, which ends the writing.
void WriteDocument(const TStore& store, bool full, const TPieceSink& sink);

// About how many bytes the store's document takes, to reserve room for it.
size_t DocumentSizeEstimate(const TStore& store);

// How WriteDocument renders the entry list: in batches of entriesPerBatch
// entries, on up to maxThreads threads at once (1: on the calling thread
// alone; 0 or less: one per processor, at most eight). Tests use it to
// write small stores on several threads.
void SetDocumentWriting(size_t entriesPerBatch, int maxThreads);
