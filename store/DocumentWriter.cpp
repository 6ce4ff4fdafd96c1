// Writing a store as an indented JSON document. The entry list, nearly all
// of a large document, is rendered in batches; with several batches they
// are rendered on several threads while the caller hands the finished ones
// on in order.

#include "store/DocumentWriter.h"

#include "platform/Processors.h"
#include "store/DayText.h"
#include "store/Store.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Size of the pieces handed to the sink outside the entry list.
constexpr size_t kPieceSize = 1 << 20;
// About 230 bytes per entry in the indented form: a batch of this many
// entries makes a piece of about a megabyte.
constexpr size_t kEntriesPerBatch = 4096;
constexpr size_t kBytesPerEntry = 240;
constexpr size_t kBytesPerCategory = 160;

std::atomic<size_t> gEntriesPerBatch{kEntriesPerBatch};
std::atomic<int> gMaxThreads{WorkerThreadCount()};

// The PrettyWriter with two additions: texts that never need escaping
// (member names, kinds, days) are copied in whole with their quotes instead
// of character by character through the escaping loop; and the values of the
// open array can be counted in when others wrote them.
class TWriter : public rapidjson::PrettyWriter<rapidjson::StringBuffer> {
public:
    explicit TWriter(rapidjson::StringBuffer& out) : PrettyWriter(out) { SetIndent(' ', 2); }

    // A string value (or member name) that holds no character to escape.
    void Plain(std::string_view text) {
        PrettyPrefix(rapidjson::kStringType);
        char* p = os_->Push(text.size() + 2);
        p[0] = '"';
        std::memcpy(p + 1, text.data(), text.size());
        p[text.size() + 1] = '"';
    }

    // Counts values written into the open array by other writers, so that
    // closing it breaks the line as after values of its own.
    void CountValues(size_t count) { level_stack_.template Top<Level>()->valueCount += count; }
};

void PutString(TWriter& w, std::string_view text) {
    w.String(text.data(), rapidjson::SizeType(text.size()));
}

void PutKey(TWriter& w, std::string_view key) {
    w.Plain(key);
}

void PutDay(TWriter& w, const TDate& day) {
    char buffer[10];
    if (FormatDay(day, buffer))
        w.Plain(std::string_view(buffer, 10));
    else
        PutString(w, DayText(day));
}

const char* KindText(bool isIncome) {
    return isIncome ? "income" : "expense";
}

void Drain(rapidjson::StringBuffer& out, const TPieceSink& sink, size_t atLeast) {
    if (out.GetSize() >= atLeast) {
        sink(std::string_view(out.GetString(), out.GetSize()));
        out.Clear();
    }
}

void PutCategory(TWriter& w, const TCategory& c) {
    w.StartObject();
    PutKey(w, "id");
    w.Int(c.Id);
    PutKey(w, "type");
    w.Plain(KindText(c.IsIncome));
    PutKey(w, "name");
    PutString(w, c.Name);
    PutKey(w, "icon");
    PutString(w, c.Icon);
    PutKey(w, "color");
    PutString(w, c.Color);
    w.EndObject();
}

void PutEntry(TWriter& w, const TExpense& e) {
    w.StartObject();
    PutKey(w, "id");
    w.Int(e.Id);
    PutKey(w, "type");
    w.Plain(KindText(e.IsIncome));
    PutKey(w, "date");
    PutDay(w, e.Date);
    PutKey(w, "amount");
    w.Int64(e.Amount);
    PutKey(w, "category");
    w.Int(e.CategoryId);
    PutKey(w, "description");
    PutString(w, e.Description);
    PutKey(w, "created");
    PutDay(w, e.Created.Date);
    w.EndObject();
}

// One batch of the entry list as the document holds it: each entry after a
// line break and its indentation, the ones after the list's first entry
// after a comma too. The batch's own writer is first brought to where the
// entry list stands in the document (an array that is a member of the top
// level); that text is dropped again, all but a comma where one belongs.
std::string_view RenderBatch(const TStore& store, size_t first, size_t last,
                             rapidjson::StringBuffer& out) {
    out.Clear();
    out.Reserve((last - first) * kBytesPerEntry + 64);
    TWriter w(out);
    w.StartObject();
    PutKey(w, "expenses");
    w.StartArray();
    out.Pop(1); // the "[" just written
    if (first > 0)
        out.Put(',');
    const size_t start = out.GetSize() - (first > 0 ? 1 : 0);
    for (size_t i = first; i < last; ++i)
        PutEntry(w, store.Entries[i]);
    return std::string_view(out.GetString() + start, out.GetSize() - start);
}

// Renders the batches on worker threads, each taking every n-th batch into
// a slot of its own; the caller hands them to the sink in order. A worker
// renders its next batch only once its slot was emptied, so no more than one
// batch per thread is held at a time.
class TBatchRendering {
public:
    TBatchRendering(const TStore& store, size_t perBatch, size_t batches, size_t threads)
        : FStore(store), FPerBatch(perBatch), FBatches(batches), FSlots(threads) {}

    ~TBatchRendering() { Stop(); }

    // False when not every thread could be started (then none runs).
    bool Start() {
        try {
            for (size_t k = 0; k < FSlots.size(); ++k)
                FThreads.emplace_back(&TBatchRendering::Work, this, k);
        } catch (...) {
            Stop();
            return false;
        }
        return true;
    }

    void HandOn(const TPieceSink& sink) {
        for (size_t batch = 0; batch < FBatches; ++batch) {
            TSlot& slot = FSlots[batch % FSlots.size()];
            {
                std::unique_lock lock(FMutex);
                FChanged.wait(lock, [&] { return slot.Batch == batch; });
            }
            if (slot.Error)
                std::rethrow_exception(slot.Error);
            sink(slot.Text);
            {
                std::lock_guard lock(FMutex);
                slot.Batch = kEmpty;
            }
            FChanged.notify_all();
        }
    }

private:
    static constexpr size_t kEmpty = size_t(-1);

    struct TSlot {
        rapidjson::StringBuffer Buffer;
        std::string_view Text;
        size_t Batch = kEmpty; // the batch the slot holds
        std::exception_ptr Error;
    };

    void Work(size_t k) {
        TSlot& slot = FSlots[k];
        for (size_t batch = k; batch < FBatches; batch += FSlots.size()) {
            {
                std::unique_lock lock(FMutex);
                FChanged.wait(lock, [&] { return FStopping || slot.Batch == kEmpty; });
                if (FStopping)
                    return;
            }
            try {
                const size_t first = batch * FPerBatch;
                slot.Text = RenderBatch(
                    FStore, first, std::min(first + FPerBatch, FStore.Entries.size()), slot.Buffer);
            } catch (...) {
                slot.Error = std::current_exception();
            }
            {
                std::lock_guard lock(FMutex);
                slot.Batch = batch;
            }
            FChanged.notify_all();
            if (slot.Error)
                return;
        }
    }

    void Stop() {
        {
            std::lock_guard lock(FMutex);
            FStopping = true;
        }
        FChanged.notify_all();
        for (std::thread& thread : FThreads)
            thread.join();
        FThreads.clear();
    }

    const TStore& FStore;
    const size_t FPerBatch;
    const size_t FBatches;
    std::vector<TSlot> FSlots;
    std::vector<std::thread> FThreads;
    std::mutex FMutex;
    std::condition_variable FChanged;
    bool FStopping = false;
};

void WriteEntries(const TStore& store, const TPieceSink& sink) {
    const size_t count = store.Entries.size();
    const size_t perBatch = std::max<size_t>(gEntriesPerBatch.load(), 1);
    const size_t batches = (count + perBatch - 1) / perBatch;
    const size_t threads = std::min<size_t>(size_t(std::max(gMaxThreads.load(), 1)), batches);
    if (threads > 1) {
        TBatchRendering rendering(store, perBatch, batches, threads);
        if (rendering.Start()) {
            rendering.HandOn(sink);
            return;
        }
    }
    rapidjson::StringBuffer out;
    for (size_t first = 0; first < count; first += perBatch)
        sink(RenderBatch(store, first, std::min(first + perBatch, count), out));
}

} // namespace

size_t DocumentSizeEstimate(const TStore& store) {
    return 4096 + store.Entries.size() * kBytesPerEntry +
           store.Categories.size() * kBytesPerCategory;
}

void SetDocumentWriting(size_t entriesPerBatch, int maxThreads) {
    gEntriesPerBatch = entriesPerBatch;
    gMaxThreads = maxThreads > 0 ? maxThreads : WorkerThreadCount();
}

void WriteDocument(const TStore& store, bool full, const TPieceSink& sink) {
    rapidjson::StringBuffer out;
    out.Reserve(kPieceSize + 4096);
    TWriter w(out);
    w.StartObject();
    PutKey(w, "format");
    w.Int(1);
    PutKey(w, "app");
    PutString(w, "Quorvel");
    PutKey(w, "nextId");
    w.Int(store.NextId);

    PutKey(w, "settings");
    w.StartObject();
    if (full) {
        PutKey(w, "language");
        PutString(w, store.Language);
        PutKey(w, "dark");
        w.Bool(store.Dark);
        PutKey(w, "incomeDefaults");
        w.Bool(store.IncomeDefaults);
    }
    PutKey(w, "currency");
    PutString(w, store.Currency);
    w.EndObject();

    if (full && store.HasAccount()) {
        PutKey(w, "admin");
        w.StartObject();
        PutKey(w, "user");
        PutString(w, store.AdminUser);
        PutKey(w, "salt");
        PutString(w, store.Salt);
        PutKey(w, "hash");
        PutString(w, store.Hash);
        PutKey(w, "iterations");
        w.Int(store.Iterations);
        w.EndObject();
    }
    if (!full) {
        PutKey(w, "exported");
        PutString(w, ExportStampText(Now()));
    }

    PutKey(w, "categories");
    w.StartArray();
    for (const TCategory& c : store.Categories) {
        PutCategory(w, c);
        Drain(out, sink, kPieceSize);
    }
    w.EndArray();

    PutKey(w, "expenses");
    w.StartArray();
    Drain(out, sink, 0);
    WriteEntries(store, sink);
    w.CountValues(store.Entries.size());
    w.EndArray();
    w.EndObject();
    Drain(out, sink, 0);
}
