// The data file: reading it into the store (Load), writing the store as the
// data-file or export document (BuildDocument, Save), and replacing a file on
// disk without ever leaving a half-written one (WriteFileSafely).

#include "store/DataFile.h"

#include "platform/DurableFile.h"
#include "platform/FileIo.h"
#include "store/DocumentReader.h"
#include "store/Store.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

bool ParseDigits(const char* text, int count, int& out) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

void ApplyDocument(TStore& store, TDocument& doc) {
    // Invariant: NextId lies above every id. Computed in 64 bits, held at the
    // top of the 32-bit range (AllocateId then finds free ids), and never
    // below 1, since 0 means "no category".
    int64_t next = std::max<int64_t>(doc.NextId, 1);
    for (const auto& c : doc.Categories)
        next = std::max<int64_t>(next, int64_t(c->Id) + 1);
    for (const auto& e : doc.Entries)
        next = std::max<int64_t>(next, int64_t(e->Id) + 1);
    store.NextId = int32_t(std::min<int64_t>(next, INT32_MAX));

    if (doc.HasSettings) {
        if (doc.Language)
            store.Language = std::move(*doc.Language);
        if (doc.Dark)
            store.Dark = *doc.Dark;
        store.IncomeDefaults = doc.IncomeDefaults;
        if (doc.Currency)
            store.Currency = std::move(*doc.Currency);
    }
    if (doc.HasAdmin) {
        store.AdminUser = std::move(doc.AdminUser);
        store.Salt = std::move(doc.Salt);
        store.Hash = std::move(doc.Hash);
        store.Iterations = doc.Iterations;
    }
    doc.Categories.shrink_to_fit();
    doc.Entries.shrink_to_fit();
    store.Categories.Adopt(std::move(doc.Categories));
    store.Entries.Adopt(std::move(doc.Entries));
    store.SortCategories();
}

// ---------------------------------------------------------------- writing

// Writes digits without the cost of a formatted print.
char* PutDigits(char* out, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

// "yyyy-mm-dd" into out (10 bytes) when the day fits the pattern.
bool FormatDay(const TDate& day, char* out) {
    if (day.Year < 0 || day.Year > 9999 || day.Month < 0 || day.Month > 99 || day.Day < 0 ||
        day.Day > 99)
        return false;
    char* p = PutDigits(out, day.Year, 4);
    *p++ = '-';
    p = PutDigits(p, day.Month, 2);
    *p++ = '-';
    PutDigits(p, day.Day, 2);
    return true;
}

// The PrettyWriter with one addition: texts that never need escaping
// (member names, kinds, days) are copied in whole with their quotes instead
// of character by character through the escaping loop.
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

} // namespace

std::string DayText(const TDate& day) {
    char buffer[10];
    if (FormatDay(day, buffer))
        return std::string(buffer, 10);
    // Outside the pattern's range; only a caller's stray value gets here.
    return std::to_string(day.Year) + "-" + std::to_string(day.Month) + "-" +
           std::to_string(day.Day);
}

bool ReadDayText(std::string_view text, TDate& day) {
    if (text.size() < 10)
        return false;
    TDate parsed;
    if (!ParseDigits(text.data(), 4, parsed.Year) ||
        !ParseDigits(text.data() + 5, 2, parsed.Month) ||
        !ParseDigits(text.data() + 8, 2, parsed.Day) || !IsValidDate(parsed))
        return false;
    day = parsed;
    return true;
}

std::string ExportStampText(const TDateTime& moment) {
    char buffer[6];
    char* p = PutDigits(buffer, std::clamp(moment.Hour, 0, 99), 2);
    *p++ = ':';
    PutDigits(p, std::clamp(moment.Minute, 0, 99), 2);
    return DayText(moment.Date) + " " + std::string(buffer, 5);
}

namespace {

// Receives the document piece by piece; empty: keep it all in the buffer.
using TPieceSink = std::function<void(std::string_view piece)>;
// Size of the pieces handed to a sink.
constexpr size_t kPieceSize = 1 << 20;

void Drain(rapidjson::StringBuffer& out, const TPieceSink& sink, size_t atLeast) {
    if (sink && out.GetSize() >= atLeast) {
        sink(std::string_view(out.GetString(), out.GetSize()));
        out.Clear();
    }
}

void WriteDocument(const TStore& store, bool full, rapidjson::StringBuffer& out,
                   const TPieceSink& sink = {}) {
    out.Clear();
    // About 230 bytes per entry in the indented form: one allocation up front.
    out.Reserve(sink ? kPieceSize + 4096
                     : 4096 + store.Entries.size() * 240 + store.Categories.size() * 160);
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
        Drain(out, sink, kPieceSize);
    }
    w.EndArray();

    PutKey(w, "expenses");
    w.StartArray();
    for (const TExpense& e : store.Entries) {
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
        Drain(out, sink, kPieceSize);
    }
    w.EndArray();
    w.EndObject();
    Drain(out, sink, 0);
}

// Steps shared by Save and WriteFileSafely: the content goes to path + ".tmp"
// (produced by `produce`, synced), then the previous file moves aside or is
// deleted, and the temporary file takes its place.
void ReplaceThroughTemporary(const std::string& path, bool keepBackup,
                             const std::function<void(TDurableFile&)>& produce) {
    const std::string folder = FolderOf(path);
    if (!folder.empty())
        CreateFolders(folder); // a failure shows when the temporary file cannot be created

    const std::string temporary = path + ".tmp";
    const std::string backup = path + ".bak";
    {
        // Any failure, the sync included, raises here; nothing else has been
        // touched and the temporary file is gone again.
        TDurableFile file(temporary);
        produce(file);
        file.Commit();
    }

    if (PathExists(path)) {
        if (keepBackup) {
            if (PathExists(backup))
                DeleteFile(backup); // a failure shows in the rename below
            if (!RenameNoReplace(path, backup))
                throw EStoreError("Could not create the backup file " + backup);
        } else if (!DeleteFile(path)) {
            throw EStoreError("Could not replace the file " + path);
        }
    }
    if (!RenameNoReplace(temporary, path))
        throw EStoreError("Could not write the file " + path);
    // The renames are only durable once the folder itself is on the disk.
    if (!SyncFolder(folder))
        throw EStoreError("Could not write the file " + path);
}

} // namespace

void TStore::Load() {
    Categories.Clear();
    Entries.Clear();
    NextId = 1;
    FFreeIdScan = {};

    if (!PathExists(FileName)) {
        // A save that was cut short after moving the data file aside leaves
        // the new text in .tmp and the previous one in .bak. Starting empty
        // would let the next save delete that backup, so take whichever of
        // them is still a whole document.
        if (FileName.empty())
            return;
        for (const char* suffix : {".tmp", ".bak"}) {
            const std::string candidate = FileName + suffix;
            if (!PathExists(candidate))
                continue;
            std::optional<TDocument> doc;
            try {
                doc = ReadDocument(candidate);
            } catch (const std::exception&) {
                continue;
            }
            if (doc) {
                ApplyDocument(*this, *doc);
                return;
            }
        }
        return;
    }
    std::optional<TDocument> doc = ReadDocument(FileName);
    if (!doc)
        throw EStoreError("The data file is damaged: " + FileName);
    ApplyDocument(*this, *doc);
}

std::string TStore::BuildDocument(bool full) const {
    rapidjson::StringBuffer out;
    WriteDocument(*this, full, out);
    return std::string(out.GetString(), out.GetSize());
}

void TStore::Save() const {
    // The same as writing BuildDocument(true) through WriteFileSafely, but
    // the document goes to the disk while it is being built.
    ReplaceThroughTemporary(FileName, true, [this](TDurableFile& file) {
        rapidjson::StringBuffer out;
        WriteDocument(*this, true, out, [&file](std::string_view piece) { file.Write(piece); });
    });
}

void TStore::WriteFileSafely(const std::string& path, std::string_view text, bool keepBackup) {
    ReplaceThroughTemporary(path, keepBackup, [text](TDurableFile& file) { file.Write(text); });
}
