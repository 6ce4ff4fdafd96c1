// Reading a data-file or export document: the parser's events go straight
// into plain lists (TDocument), which reach a store only once the whole text
// has parsed.

#include "store/DocumentReader.h"

#include "platform/FileBuffer.h"
#include "platform/FileRanges.h"
#include "platform/Processors.h"
#include "store/DayText.h"

#include <rapidjson/reader.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <locale.h>
#include <string_view>
#include <thread>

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
// Zero bytes after the text, so that block-wise scans stay inside it.
constexpr size_t kParsePadding = 16;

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

// What the text handed to a handler holds: a whole document, or a list of
// entries cut out of one (a piece of a split document, see ParseInPieces).
enum TTextKind { tkDocument, tkEntryList };

// Streams the parser's events straight into a TDocument. Members are looked
// up by name; the first of repeated members counts, and a member of another
// JSON type than expected leaves the default.
class TLoadHandler {
public:
    TLoadHandler(TDocument& doc, TTextKind kind, std::optional<TDate> today = std::nullopt)
        : FDoc(doc), FKind(kind), FToday(today) {
        // An entry list stands one level below the document's top level.
        if (kind == tkEntryList)
            FDepth = 1;
    }

    // Whether the top level was opened: an object, or for an entry list an array.
    bool RootOpened() const { return FContext != ctBeforeRoot; }
    // Whether the document closed right after the entry list it was filling.
    bool EndedAfterEntries() const { return FEndedAfterEntries; }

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
            if (FKind == tkEntryList) {
                if (isObject)
                    return false;
                FContext = ctExpenses;
                return true;
            }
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
            FLastClosed = ctDone; // a skipped value
            return true;
        }
        const TContext closing = FContext;
        switch (FContext) {
        case ctRoot:
            FEndedAfterEntries = FLastClosed == ctExpenses;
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
        FLastClosed = closing;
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
    const TTextKind FKind;
    TContext FContext = ctBeforeRoot;
    TContext FLastClosed = ctBeforeRoot; // the container that closed last
    bool FEndedAfterEntries = false;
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

size_t ByteOrderMarkLength(const char* text, size_t length) {
    // A byte order mark some editors add.
    return length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
}

// Parses the text (after any byte order mark) into doc, in place: the text is
// used up. It must be followed by kParsePadding zero bytes. prDamaged when it
// is not a JSON document whose top level is an object.
TParseResult ParseInPlace(char* text, size_t length, TDocument& doc) {
    doc = TDocument();
    TLoadHandler handler(doc, tkDocument);
    rapidjson::InsituStringStream stream(text);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, handler);
    if (!result)
        return result.Code() == rapidjson::kParseErrorNumberTooBig ? prHugeNumber : prDamaged;
    if (!handler.RootOpened())
        return prDamaged;
    // The stream ends at the first NUL byte: anything but white space after
    // the document (a NUL included) makes the file damaged.
    size_t pos = stream.Tell();
    while (pos < length && IsJsonSpace(text[pos]))
        ++pos;
    return pos == length ? prObject : prDamaged;
}

// ------------------------------------------------ parsing on several threads
//
// A large document is parsed in pieces, each on a thread of its own. The cuts
// go through commas between two entries of the entry list, found by the
// layout the program writes itself: the closing brace of one entry and the
// opening brace of the next on lines of their own, four spaces in. A cut in
// the wrong place (a file written by hand, a damaged one) is never trusted:
// each piece is parsed as a JSON text of its own, framed so that it proves
// its part of the cut right, and when any piece fails the document is parsed
// whole, which alone tells a damaged file from a misplaced cut.

constexpr std::string_view kEntryBoundary = "\n    },\n    {\n";
constexpr size_t kCommaInBoundary = 6;

std::atomic<size_t> gMinPieceBytes{size_t(1) << 20};
std::atomic<int> gMaxPieces{WorkerThreadCount()};
std::atomic<size_t> gLastPieces{0};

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

// Reads one piece of the file into a text of its own and parses it. The first piece (the document
// up to the first cut) is closed with "]}": it proves its cut right when the document ends exactly
// there and the "]" closed the entry list being filled. A middle piece (the text between two cuts,
// without the comma and the line break) is framed as "[" ... "]": right when that list ends exactly
// at the
// "]", so the piece is nothing but whole entries. The last piece is opened
// with "[": right when its list is followed by nothing but the document's
// closing brace and white space.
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

    TLoadHandler handler(doc, kind == pkFirst ? tkDocument : tkEntryList, today);
    rapidjson::InsituStringStream stream(text.get());
    rapidjson::Reader reader;
    if (!reader.Parse<kParseFlags>(stream, handler) || !handler.RootOpened())
        return false;
    size_t pos = stream.Tell();
    switch (kind) {
    case pkFirst:
        return pos == length && handler.EndedAfterEntries();
    case pkMiddle:
        return pos == length;
    case pkLast:
        while (pos < length && IsJsonSpace(text[pos]))
            ++pos;
        if (pos == length || text[pos] != '}')
            return false;
        ++pos;
        while (pos < length && IsJsonSpace(text[pos]))
            ++pos;
        return pos == length;
    }
    return false;
}

// The document read and parsed in pieces on several threads. nullopt when
// the file was not cut, or when a piece did not prove its cut right.
std::optional<TDocument> ParseInPieces(const TFileRanges& file) {
    const size_t minPiece = std::max<size_t>(gMinPieceBytes.load(), 1);
    const size_t wanted =
        std::min<size_t>(size_t(std::max(gMaxPieces.load(), 1)), file.Size() / minPiece);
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
    std::vector<std::exception_ptr> errors(count);
    const auto parse = [&](size_t i) {
        try {
            const TPieceKind kind = i == 0 ? pkFirst : i + 1 == count ? pkLast : pkMiddle;
            proved[i] = ParsePiece(file, pieces[i].Begin, pieces[i].End, kind, today, docs[i]);
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(count - 1);
    for (size_t i = 1; i < count; ++i) {
        try {
            threads.emplace_back(parse, i);
        } catch (...) {
            parse(i); // no thread to be had: here, then
        }
    }
    parse(0);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& error : errors) {
        if (error)
            std::rethrow_exception(error);
    }
    if (!std::all_of(proved.get(), proved.get() + count, [](bool ok) { return ok; }))
        return std::nullopt;

    gLastPieces = count;
    TDocument& doc = docs[0];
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

} // namespace

void SetDocumentSplitting(size_t minPieceBytes, int maxPieces) {
    gMinPieceBytes = minPieceBytes;
    gMaxPieces = maxPieces > 0 ? maxPieces : WorkerThreadCount();
}

size_t LastDocumentPieces() {
    return gLastPieces;
}

std::optional<TDocument> ReadDocument(const std::string& path) {
    gLastPieces = 1;
    const TFileRanges file(path);
    if (std::optional<TDocument> doc = ParseInPieces(file))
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
