// The data file: reading it into the store (Load), writing the store as the
// data-file or export document (BuildDocument, Save), and replacing a file on
// disk without ever leaving a half-written one (WriteFileSafely).

#include "store/DataFile.h"

#include "platform/DurableFile.h"
#include "platform/FileBuffer.h"
#include "platform/FileIo.h"
#include "store/Store.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <locale.h>
#include <optional>
#include <vector>

// RapidJSON's own SSE2 paths (RAPIDJSON_SSE2) are not used: in version 1.1.0
// their string scans let the control characters 0x1A-0x1F through unescaped,
// both when reading and when writing, which made a written file unreadable.
// The two scans that matter for an indented document - white space between
// tokens and runs of plain characters inside strings - are done here 16
// bytes at a time instead. Their loads may reach up to 15 bytes past the
// terminating NUL, so the parsed text carries kParsePadding zero bytes.
#if defined(__SSE2__)
namespace rapidjson {

template <> inline void SkipWhitespace(InsituStringStream& is) {
    const char* p = is.src_;
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i ret = _mm_set1_epi8('\r');
    const __m128i tab = _mm_set1_epi8('\t');
    for (;; p += 16) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i white = _mm_or_si128(_mm_cmpeq_epi8(s, space), _mm_cmpeq_epi8(s, newline));
        white = _mm_or_si128(white, _mm_or_si128(_mm_cmpeq_epi8(s, ret), _mm_cmpeq_epi8(s, tab)));
        // The NUL at the end is not white space, so this always stops.
        const unsigned other = unsigned(_mm_movemask_epi8(white)) ^ 0xFFFFu;
        if (other != 0) {
            is.src_ = const_cast<char*>(p + __builtin_ctz(other));
            return;
        }
    }
}

// Moves over the plain characters of a string up to the first quote,
// backslash or control character (the NUL at the end is one). Only while
// nothing has been unescaped yet, when the text need not be moved; after an
// escape the reader's own loop copies character by character.
template <>
template <>
inline void
GenericReader<UTF8<>, UTF8<>, CrtAllocator>::ScanCopyUnescapedString(InsituStringStream& is,
                                                                     InsituStringStream&) {
    if (is.src_ != is.dst_)
        return;
    char* p = is.src_;
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i control = _mm_set1_epi8(0x1F);
    for (;; p += 16) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i stop =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(s, quote), _mm_cmpeq_epi8(s, backslash)),
                         _mm_cmpeq_epi8(_mm_max_epu8(s, control), control)); // s <= 0x1F
        const unsigned mask = unsigned(_mm_movemask_epi8(stop));
        if (mask != 0) {
            p += __builtin_ctz(mask);
            break;
        }
    }
    is.src_ = is.dst_ = p;
}

} // namespace rapidjson
#endif

namespace {

// Deeper nesting than this is taken as a damaged file. The document itself
// is three levels deep; the limit only bounds the parser's own stack.
constexpr int kMaxDepth = 10000;
constexpr int32_t kDefaultIterations = 300000;
// Zero bytes after the text, so that block-wise scans stay inside it.
constexpr size_t kParsePadding = 16;

// ---------------------------------------------------------------- reading

int32_t Low32(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// Rounds to the nearest integer, halves to the even neighbour; false when
// the result lies outside the 64-bit range.
bool RoundToInt64(double value, int64_t& out) {
    if (!std::isfinite(value))
        return false;
    const double floor = std::floor(value);
    const double diff = value - floor;
    double rounded = floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0))
        rounded = floor + 1.0;
    // 2^63 is exact in a double; the range is [-2^63, 2^63).
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        return false;
    out = static_cast<int64_t>(rounded);
    return true;
}

// A JSON number text (already checked by the parser) as a 64-bit integer;
// false when it lies beyond the 64-bit range.
bool NumberToInt64(const char* text, size_t length, int64_t& out) {
    // The common case, a short plain integer, without any library call.
    if (length > 0 && length <= 18) {
        const bool negative = text[0] == '-';
        int64_t value = 0;
        size_t i = negative ? 1 : 0;
        for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
            value = value * 10 + (text[i] - '0');
        if (i == length && length > size_t(negative)) {
            out = negative ? -value : value;
            return true;
        }
    }
    const char* end = text + length;
    if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
        const auto [ptr, ec] = std::from_chars(text, end, out);
        return ec == std::errc() && ptr == end;
    }
    // Fractions and exponents are rare; read them through the C locale so
    // the user's locale cannot change the decimal point.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const std::string copy(text, length);
    const double value = strtod_l(copy.c_str(), nullptr, cLocale);
    return RoundToInt64(value, out);
}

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

bool IsValidUtf8(const unsigned char* s, size_t n) {
    size_t i = 0;
    while (i < n) {
        // Fast path over plain ASCII, eight bytes at a time.
        while (i + 8 <= n) {
            uint64_t block;
            std::memcpy(&block, s + i, 8);
            if (block & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len;
        uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += len;
    }
    return true;
}

// Texts are UTF-8 throughout the program: a byte sequence that is not is
// replaced, each offending byte by U+FFFD, rather than passed on.
std::string ToText(const char* text, size_t length) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    if (IsValidUtf8(s, length))
        return std::string(text, length);
    std::string result;
    result.reserve(length + 8);
    size_t i = 0;
    while (i < length) {
        size_t len = 1;
        const unsigned char c = s[i];
        if (c >= 0x80) {
            len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (!(i + len <= length && IsValidUtf8(s + i, len))) {
                result += "\xEF\xBF\xBD";
                ++i;
                continue;
            }
        }
        result.append(text + i, len);
        i += len;
    }
    return result;
}

enum TContext {
    ctBeforeRoot,
    ctRoot,
    ctSettings,
    ctAdmin,
    ctCategories,
    ctExpenses,
    ctCategory,
    ctExpense,
    ctDone
};

// Member names per object kind; the index is the member's code.
constexpr std::string_view kRootMembers[] = {"nextId", "settings", "admin", "categories",
                                             "expenses"};
constexpr std::string_view kSettingsMembers[] = {"language", "dark", "incomeDefaults", "currency"};
constexpr std::string_view kAdminMembers[] = {"user", "salt", "hash", "iterations"};
constexpr std::string_view kCategoryMembers[] = {"id", "type", "name", "icon", "color"};
constexpr std::string_view kExpenseMembers[] = {"id",       "type",        "date",   "amount",
                                                "category", "description", "created"};

enum { rmNextId, rmSettings, rmAdmin, rmCategories, rmExpenses };
enum { smLanguage, smDark, smIncomeDefaults, smCurrency };
enum { amUser, amSalt, amHash, amIterations };
enum { cmId, cmType, cmName, cmIcon, cmColor };
enum { emId, emType, emDate, emAmount, emCategory, emDescription, emCreated };

constexpr int kSkipMember = -1;

// The code of a member name. Files list the members in the written order,
// so the member after the previous one (hint) is tried first.
template <size_t N>
int MemberCode(const std::string_view (&names)[N], std::string_view key, int hint) {
    const auto same = [&](size_t i) {
        const std::string_view name = names[i];
        if (name.size() != key.size())
            return false;
        for (size_t k = 0; k < key.size(); ++k) {
            if (name[k] != key[k])
                return false;
        }
        return true;
    };
    if (hint >= 0 && size_t(hint) < N && same(size_t(hint)))
        return hint;
    for (size_t i = 0; i < N; ++i) {
        if (same(i))
            return int(i);
    }
    return kSkipMember;
}

// Everything read from one document. Nothing reaches the store until the
// whole text has parsed, so a damaged file changes nothing but the lists
// that Load empties first.
struct TDocument {
    int32_t NextId = 1;
    bool HasSettings = false;
    std::optional<std::string> Language;
    std::optional<bool> Dark;
    bool IncomeDefaults = false;
    std::optional<std::string> Currency;
    bool HasAdmin = false;
    std::string AdminUser, Salt, Hash;
    int32_t Iterations = kDefaultIterations;
    std::vector<std::unique_ptr<TCategory>> Categories;
    std::vector<std::unique_ptr<TExpense>> Entries;
};

// Streams the parser's events straight into a TDocument. Members are looked
// up by name; the first of repeated members counts, and a member of another
// JSON type than expected leaves the default.
class TLoadHandler {
public:
    explicit TLoadHandler(TDocument& doc) : FDoc(doc) {}

    bool RootWasObject() const { return FContext != ctBeforeRoot; }

    bool Null() { return Scalar(); }
    bool Bool(bool b) {
        if (!Scalar())
            return false;
        if (FSkip || FMember == kSkipMember)
            return true;
        if (FContext == ctSettings) {
            if (FMember == smDark)
                FDoc.Dark = b;
            else if (FMember == smIncomeDefaults)
                FDoc.IncomeDefaults = b;
        }
        return true;
    }
    // Numbers arrive as their text (kParseNumbersAsStringsFlag).
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        if (!Scalar())
            return false;
        if (FSkip || FMember == kSkipMember)
            return true;
        int64_t value = 0;
        if (!NumberToInt64(text, length, value))
            return true; // beyond 64 bits: as a wrong type, the default stays
        switch (FContext) {
        case ctRoot:
            if (FMember == rmNextId)
                FDoc.NextId = Low32(value);
            break;
        case ctAdmin:
            if (FMember == amIterations)
                FDoc.Iterations = Low32(value);
            break;
        case ctCategory:
            if (FMember == cmId)
                FCategory->Id = Low32(value);
            break;
        case ctExpense:
            if (FMember == emId)
                FEntry->Id = Low32(value);
            else if (FMember == emAmount)
                FEntry->Amount = value;
            else if (FMember == emCategory)
                FEntry->CategoryId = Low32(value);
            break;
        default:
            break;
        }
        return true;
    }
    bool Int(int) { return RawNumberOnly(); }
    bool Uint(unsigned) { return RawNumberOnly(); }
    bool Int64(int64_t) { return RawNumberOnly(); }
    bool Uint64(uint64_t) { return RawNumberOnly(); }
    bool Double(double) { return RawNumberOnly(); }

    bool String(const char* text, rapidjson::SizeType length, bool) {
        if (!Scalar())
            return false;
        if (FSkip || FMember == kSkipMember)
            return true;
        const std::string_view raw(text, length);
        switch (FContext) {
        case ctSettings:
            if (FMember == smLanguage)
                FDoc.Language = ToText(text, length);
            else if (FMember == smCurrency)
                FDoc.Currency = ToText(text, length);
            break;
        case ctAdmin:
            if (FMember == amUser)
                FDoc.AdminUser = ToText(text, length);
            else if (FMember == amSalt)
                FDoc.Salt = ToText(text, length);
            else if (FMember == amHash)
                FDoc.Hash = ToText(text, length);
            break;
        case ctCategory:
            if (FMember == cmType)
                FCategory->IsIncome = raw == "income";
            else if (FMember == cmName)
                FCategory->Name = ToText(text, length);
            else if (FMember == cmIcon)
                FCategory->Icon = ToText(text, length);
            else if (FMember == cmColor)
                FCategory->Color = ToText(text, length);
            break;
        case ctExpense:
            if (FMember == emType)
                FEntry->IsIncome = raw == "income";
            else if (FMember == emDate)
                FHasDate = ReadDayText(raw, FEntry->Date);
            else if (FMember == emCreated)
                FHasCreated = ReadDayText(raw, FEntry->Created.Date);
            else if (FMember == emDescription)
                FEntry->Description = ToText(text, length);
            break;
        default:
            break;
        }
        return true;
    }

    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (FSkip)
            return true;
        const std::string_view key(text, length);
        int code = kSkipMember;
        switch (FContext) {
        case ctRoot:
            code = MemberCode(kRootMembers, key, FMember + 1);
            break;
        case ctSettings:
            code = MemberCode(kSettingsMembers, key, FMember + 1);
            break;
        case ctAdmin:
            code = MemberCode(kAdminMembers, key, FMember + 1);
            break;
        case ctCategory:
            code = MemberCode(kCategoryMembers, key, FMember + 1);
            break;
        case ctExpense:
            code = MemberCode(kExpenseMembers, key, FMember + 1);
            break;
        default:
            break;
        }
        // Only the first of repeated members counts.
        uint32_t& seen = FContext == ctRoot ? FRootSeen : FObjectSeen;
        if (code != kSkipMember) {
            if (seen & (1u << code))
                code = kSkipMember;
            else
                seen |= 1u << code;
        }
        FMember = code;
        return true;
    }

    bool StartObject() { return Open(true); }
    bool StartArray() { return Open(false); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

private:
    // The reader is told to deliver every number as text.
    static bool RawNumberOnly() { return false; }

    // Common checks of a scalar value: the document itself must be an object.
    bool Scalar() const { return FContext != ctBeforeRoot; }

    bool Open(bool isObject) {
        if (++FDepth > kMaxDepth)
            return false;
        if (FSkip) {
            ++FSkip;
            return true;
        }
        switch (FContext) {
        case ctBeforeRoot:
            if (!isObject)
                return false;
            FContext = ctRoot;
            return true;
        case ctRoot:
            if (isObject && FMember == rmSettings) {
                FDoc.HasSettings = true;
                Enter(ctSettings);
                return true;
            }
            if (isObject && FMember == rmAdmin) {
                FDoc.HasAdmin = true;
                Enter(ctAdmin);
                return true;
            }
            if (!isObject && FMember == rmCategories) {
                FContext = ctCategories;
                return true;
            }
            if (!isObject && FMember == rmExpenses) {
                FContext = ctExpenses;
                return true;
            }
            break;
        case ctCategories:
            if (isObject) {
                FCategory = std::make_unique<TCategory>();
                FCategory->Name = "?";
                FCategory->Icon = "other";
                Enter(ctCategory);
                return true;
            }
            break;
        case ctExpenses:
            if (isObject) {
                FEntry = std::make_unique<TExpense>();
                FHasDate = FHasCreated = false;
                Enter(ctExpense);
                return true;
            }
            break;
        default:
            break;
        }
        FSkip = 1; // a value nobody reads, or of the wrong type
        return true;
    }

    bool Close() {
        --FDepth;
        if (FSkip) {
            --FSkip;
            return true;
        }
        switch (FContext) {
        case ctRoot:
            FContext = ctDone;
            break;
        case ctSettings:
        case ctAdmin:
        case ctCategories:
        case ctExpenses:
            FContext = ctRoot;
            break;
        case ctCategory:
            FDoc.Categories.push_back(std::move(FCategory));
            FContext = ctCategories;
            break;
        case ctExpense:
            if (!FHasDate)
                FEntry->Date = Today();
            FEntry->Created = TDateTime{FHasCreated ? FEntry->Created.Date : FEntry->Date};
            FDoc.Entries.push_back(std::move(FEntry));
            FContext = ctExpenses;
            break;
        default:
            break;
        }
        return true;
    }

    void Enter(TContext context) {
        FContext = context;
        FObjectSeen = 0;
        FMember = kSkipMember;
    }

    TDate Today() {
        if (!FToday)
            FToday = ::Today();
        return *FToday;
    }

    TDocument& FDoc;
    TContext FContext = ctBeforeRoot;
    int FDepth = 0;
    int FSkip = 0; // > 0 while inside a container that is being skipped
    int FMember = kSkipMember;
    uint32_t FRootSeen = 0;
    uint32_t FObjectSeen = 0;
    std::unique_ptr<TCategory> FCategory;
    std::unique_ptr<TExpense> FEntry;
    bool FHasDate = false;
    bool FHasCreated = false;
    std::optional<TDate> FToday;
};

constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag |
                                 rapidjson::kParseNumbersAsStringsFlag |
                                 rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseInsituFlag;

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The parser rejects (as too big) numbers whose exponent leaves the double
// range. For us such a number is merely out of range: its member takes the
// default. This rewrites each of them, outside strings, as a number of the
// same meaning for us that the parser accepts, padded with spaces to the
// same length: 0 when its value is zero, else 9e99 with its sign.
void NeutraliseHugeNumbers(char* text, size_t size) {
    bool inString = false;
    size_t i = 0;
    while (i < size) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            ++i;
            continue;
        }
        if (c == '"') {
            inString = true;
            ++i;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            ++i;
            continue;
        }
        size_t end = i;
        bool exponent = false;
        bool nonZero = false;
        while (end < size && text[end] != '\0' && std::strchr("0123456789+-.eE", text[end])) {
            if (text[end] == 'e' || text[end] == 'E')
                exponent = true;
            else if (!exponent && text[end] >= '1' && text[end] <= '9')
                nonZero = true;
            ++end;
        }
        const size_t length = end - i;
        int64_t ignored;
        const bool tooLong = length > 20;
        if ((exponent || tooLong) && length >= 5 &&
            !(nonZero && NumberToInt64(&text[i], length, ignored))) {
            const std::string_view replacement = !nonZero ? "0" : (c == '-' ? "-9e99" : "9e99");
            std::memcpy(text + i, replacement.data(), replacement.size());
            std::memset(text + i + replacement.size(), ' ', length - replacement.size());
        }
        i = end;
    }
}

enum TParseResult { prObject, prDamaged, prHugeNumber };

// Parses the text into doc, in place: the text is used up. It must be
// followed by kParsePadding zero bytes. prDamaged when it is not a JSON
// document whose top level is an object.
TParseResult ParseInPlace(char* text, size_t length, TDocument& doc) {
    size_t start = 0;
    if (length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0)
        start = 3; // a byte order mark some editors add
    doc = TDocument();
    TLoadHandler handler(doc);
    rapidjson::InsituStringStream stream(text + start);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, handler);
    if (!result)
        return result.Code() == rapidjson::kParseErrorNumberTooBig ? prHugeNumber : prDamaged;
    if (!handler.RootWasObject())
        return prDamaged;
    // The stream ends at the first NUL byte: anything but white space after
    // the document (a NUL included) makes the file damaged.
    size_t pos = start + stream.Tell();
    while (pos < length && IsJsonSpace(text[pos]))
        ++pos;
    return pos == length ? prObject : prDamaged;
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

// Reads the file and parses it; nullopt when it is not a JSON object.
std::optional<TDocument> ReadDocument(const std::string& path) {
    TFileBuffer text = TFileBuffer::Read(path, kParsePadding);
    TDocument doc;
    TParseResult result = ParseInPlace(text.Data(), text.Size(), doc);
    if (result == prHugeNumber) {
        // Rare: parsing in place used the text up, so read it again.
        text = TFileBuffer::Read(path, kParsePadding);
        NeutraliseHugeNumbers(text.Data(), text.Size());
        result = ParseInPlace(text.Data(), text.Size(), doc);
    }
    if (result != prObject)
        return std::nullopt;
    return doc;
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
