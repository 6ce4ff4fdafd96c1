// SPDX-License-Identifier: GPL-3.0-or-later
// The load handler: the parser's events go straight into a TDocument.

#include "store/LoadHandler_p.h"

#include "store/DayText.h"
#include "store/DocumentLayout_p.h"
#include "store/NumberText_p.h"
#include "store/TextScans_p.h"

#include <rapidjson/reader.h>

#include <charconv>
#include <climits>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Deeper nesting than this is taken as a damaged file. The document itself
// is three levels deep; the limit only bounds the parser's own stack.
constexpr int kMaxDepth = 10000;

// Keeps the low 32 bits of the value and reads them as a signed number, so larger values wrap
// instead of failing. For example 4294967297 (2^32 + 1) gives 1, -1 stays -1, and 2147483648 gives
// -2147483648.
int32_t Low32(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// The kind of container the parser is in at the moment. Open moves it down one level and Close
// moves it back up. ctDone is reached only after the top-level object closes.
enum TContext {
    ctBeforeRoot,
    ctRoot,
    ctSettings,
    ctAdmin,
    ctCategories,
    ctExpenses,
    ctBudgets,
    ctCategory,
    ctExpense,
    ctRecurringList,
    ctRecurring,
    // The statement import's members.
    ctRules,
    ctRule,
    ctMappings,
    ctMapping,
    ctMappingColumns, // a mapping's description columns
    ctDone
};

// Member names per object kind that are read; the index is the member's code.
constexpr std::string_view kRootMembers[] = {
    Member::NextId,     Member::Settings,      Member::Admin,
    Member::Categories, Member::Expenses,      Member::Recurring,
    Member::Budgets,    Member::CategoryRules, Member::StatementMappings};
// Each of these arrays lists member names in the written order. The matching enum below gives each
// position its code, so the two must keep the same order.
constexpr std::string_view kSettingsMembers[] = {
    Member::Language, Member::Dark, Member::IncomeDefaults, Member::Currency, Member::HighContrast};
constexpr std::string_view kAdminMembers[] = {Member::User, Member::Salt, Member::Hash,
                                              Member::Iterations};
constexpr std::string_view kCategoryMembers[] = {Member::Id, Member::Type, Member::Name,
                                                 Member::Icon, Member::Color};
constexpr std::string_view kExpenseMembers[] = {
    Member::Id,       Member::Type,        Member::Date,   Member::Amount,
    Member::Category, Member::Description, Member::Created};

constexpr std::string_view kRecurringMembers[] = {
    Member::Id,   Member::Type,  Member::Amount, Member::Category, Member::Description,
    Member::Rule, Member::Start, Member::End,    Member::Next,     Member::Paused};
constexpr std::string_view kRuleMembers[] = {Member::Text, Member::Category};
constexpr std::string_view kMappingMembers[] = {
    Member::Header,     Member::Mode,        Member::Date,         Member::AmountColumn,
    Member::SignColumn, Member::DebitColumn, Member::CreditColumn, Member::DescriptionColumns};

// Member codes of the top level. They index kRootMembers and also serve as bit positions in
// FRootSeen, RootMembers() and TDocument::RootMembers. For example rmBudgets = 6 matches
// kRootMembers[6] and bit 1u << 6. Bit 31 is kept for unknown members, so a list may hold at most
// 31 names.
enum {
    rmNextId,
    rmSettings,
    rmAdmin,
    rmCategories,
    rmExpenses,
    rmRecurring,
    rmBudgets,
    rmCategoryRules,
    rmStatementMappings
};
enum { smLanguage, smDark, smIncomeDefaults, smCurrency, smHighContrast };
enum { amUser, amSalt, amHash, amIterations };
enum { cmId, cmType, cmName, cmIcon, cmColor };
// Expense codes: emAmount = 3 must stay at the index of Member::Amount in kExpenseMembers. The
// same holds for each enum against its array.
enum { emId, emType, emDate, emAmount, emCategory, emDescription, emCreated };
enum {
    tmId,
    tmType,
    tmAmount,
    tmCategory,
    tmDescription,
    tmRule,
    tmStart,
    tmEnd,
    tmNext,
    tmPaused
};
enum { rlText, rlCategory };
// Mapping codes. mmAmount through mmCredit name the single-column members that MappingColumn fills
// from a number.
enum { mmHeader, mmMode, mmDate, mmAmount, mmSign, mmDebit, mmCredit, mmDescription };

// Marks a key that is unknown, a repeat, or not read yet. Since hints are FMember + 1, a member
// after a skipped one is first tried as code 0.
constexpr int kSkipMember = -1;
// The bit of RootMembers() for members of the top level the reader skips.
constexpr uint32_t kOtherRootMembers = 1u << 31;
// The bits of RootMembers() for the members written after the entry list.
constexpr uint32_t kMembersAfterEntries =
    (1u << rmRecurring) | (1u << rmBudgets) | (1u << rmCategoryRules) | (1u << rmStatementMappings);
// The member code of a budget whose key named an id.
constexpr int kBudgetMember = 0;

// A budget's key: an id as the writer puts it (std::to_string's form, so no
// plus sign and no leading zeros), in the 32-bit range. Any other key is
// skipped.
bool ReadIdKey(std::string_view key, int32_t& id) {
    // from_chars stops at the first non-digit and fails on an empty key, a leading '+', or a value
    // outside the int32 range (for example "2147483648").
    int32_t value = 0;
    const std::from_chars_result read = std::from_chars(key.data(), key.data() + key.size(), value);
    // The round trip rejects text that from_chars only partly read or that has extra zeros. "007"
    // reads as 7, but to_string gives "7", so the key is skipped; "12abc" is rejected the same
    // way. A key such as "-3" passes.
    if (read.ec != std::errc() || std::to_string(value) != key)
        return false;
    id = value;
    return true;
}

// The code of a member name. Files list the members in the written order,
// so the member after the previous one (hint) is tried first.
template <size_t N>
int MemberCode(const std::string_view (&names)[N], std::string_view key, int hint) {
    // An exact byte comparison: the lengths must match first, then every byte.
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
    // For keys written in order, one comparison usually finds the member. After "nextId" (code 0)
    // the hint is 1, which is "settings". A wrong or out-of-range hint only costs the full scan
    // below.
    if (hint >= 0 && size_t(hint) < N && same(size_t(hint)))
        return hint;
    for (size_t i = 0; i < N; ++i) {
        if (same(i))
            return int(i);
    }
    // Unknown names, and any name for an object kind with no list, end up here.
    return kSkipMember;
}

// Streams the parser's events straight into a TDocument. Members are looked
// up by name; the first of repeated members counts, and a member of another
// JSON type than expected leaves the default.
class TLoadHandler {
public:
    // An entry list starts at depth 1 so that kMaxDepth bounds it the same way as inside a full
    // document.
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
    // The bit of each known top-level member that was read, plus bit 31 if any unknown member
    // appeared. Repeats and wrong-typed values still set their bit, because the bit is set in Key.
    uint32_t RootMembers() const { return FRootSeen | (FRootOther ? kOtherRootMembers : 0); }

    // A null, wherever it appears, only needs the root to be open. It never changes a value, so
    // the default stays.
    bool Null() { return Scalar(); }
    bool Bool(bool b) {
        // Returning false stops the parse with an error, so a document that is a bare scalar is
        // rejected.
        if (!Scalar())
            return false;
        if (FSkip || FMember == kSkipMember)
            return true;
        if (FContext == ctSettings) {
            if (FMember == smDark)
                FDoc.Dark = b;
            else if (FMember == smIncomeDefaults)
                FDoc.IncomeDefaults = b;
            else if (FMember == smHighContrast)
                FDoc.HighContrast = b;
        } else if (FContext == ctRecurring && FMember == tmPaused) {
            // FRecurring is set only between Open and Close of a recurring object, which is the
            // only time ctRecurring holds.
            FRecurring->Paused = b;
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
        // The context and member code pick the field. Ids and other 32-bit fields go through
        // Low32, while amounts and budgets keep all 64 bits.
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
        case ctBudgets:
            // FBudgetId was set by Key for this value. Key let it through only if it was the first
            // time this id appeared, replacing the 0 placed there.
            FDoc.Budgets[FBudgetId] = value;
            break;
        case ctExpense:
            if (FMember == emId)
                FEntry->Id = Low32(value);
            else if (FMember == emAmount)
                FEntry->Amount = value;
            else if (FMember == emCategory)
                FEntry->CategoryId = Low32(value);
            break;
        case ctRecurring:
            if (FMember == tmId)
                FRecurring->Id = Low32(value);
            else if (FMember == tmAmount)
                FRecurring->Amount = value;
            else if (FMember == tmCategory)
                FRecurring->CategoryId = Low32(value);
            break;
        case ctRule:
            if (FMember == rlCategory)
                FRule.CategoryId = Low32(value);
            break;
        case ctMapping:
            MappingColumn(value);
            break;
        case ctMappingColumns:
            // A description column outside 0..INT32_MAX is dropped from the list, unlike a single
            // column, which becomes -1.
            if (value >= 0 && value <= INT32_MAX)
                FMapping.DescriptionColumns.push_back(int32_t(value));
            break;
        default:
            break;
        }
        return true;
    }
    // With kParseNumbersAsStringsFlag set in kParseFlags, the reader sends numbers to RawNumber.
    // If one of these ever ran, returning false would end the parse as damaged.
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
        // raw is the unescaped value, used for comparisons and day parsing. ToText is given the
        // same bytes when a stored text is needed.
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
                FCategory->IsIncome = raw == kIncomeText;
            else if (FMember == cmName)
                FCategory->Name = ToText(text, length);
            else if (FMember == cmIcon)
                FCategory->Icon = ToText(text, length);
            else if (FMember == cmColor)
                FCategory->Color = ToText(text, length);
            break;
        case ctExpense:
            if (FMember == emType)
                FEntry->IsIncome = raw == kIncomeText;
            else if (FMember == emDate)
                FHasDate = ReadDayText(raw, FEntry->Date);
            else if (FMember == emCreated)
                FHasCreated = ReadDayText(raw, FEntry->Created.Date);
            else if (FMember == emDescription)
                FEntry->Description = ToText(text, length);
            break;
        case ctRecurring:
            ReadRecurringText(raw, text, length);
            break;
        case ctRule:
            if (FMember == rlText)
                FRule.Text = ToText(text, length);
            break;
        case ctMapping:
            if (FMember == mmHeader) {
                FMapping.Signature = ToText(text, length);
            } else if (FMember == mmMode) {
                // Mode texts are looked up like member names, with no hint. Their index is the
                // TAmountMode value, and an unknown mode keeps the default.
                const int mode = MemberCode(kAmountModeTexts, raw, kSkipMember);
                if (mode != kSkipMember)
                    FMapping.Mode = TAmountMode(mode);
            }
            break;
        default:
            break;
        }
        return true;
    }

    bool Key(const char* text, rapidjson::SizeType length, bool) {
        // Keys inside a skipped container are ignored entirely and never touch the seen bits.
        if (FSkip)
            return true;
        const std::string_view key(text, length);
        if (FContext == ctBudgets) {
            // A key holds 0 until its value is read, so that a value of the
            // wrong type still counts as the first of repeated keys (and is
            // dropped with the other budgets out of range).
            int32_t id = 0;
            // try_emplace fails for an id already present, so only the first value of a repeated
            // key is read. A key that is not a valid id is skipped without adding an entry.
            const bool first = ReadIdKey(key, id) && FDoc.Budgets.try_emplace(id, 0).second;
            FBudgetId = id;
            FMember = first ? kBudgetMember : kSkipMember;
            return true;
        }
        int code = kSkipMember;
        switch (FContext) {
        case ctRoot:
            // The hint is the code after the last member of this object. After a nested object
            // closes, FMember still holds that object's last code, so the hint may miss and the
            // scan takes over.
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
        case ctRecurring:
            code = MemberCode(kRecurringMembers, key, FMember + 1);
            break;
        case ctRule:
            code = MemberCode(kRuleMembers, key, FMember + 1);
            break;
        case ctMapping:
            code = MemberCode(kMappingMembers, key, FMember + 1);
            break;
        default:
            break;
        }
        // Recorded for RootMembers(), so that TakeTrailingMembers refuses a trailing part holding
        // anything the reader does not know.
        if (FContext == ctRoot && code == kSkipMember)
            FRootOther = true;
        // Only the first of repeated members counts.
        uint32_t& seen = FContext == ctRoot ? FRootSeen : FObjectSeen;
        if (code != kSkipMember) {
            // A repeated member gets kSkipMember. If its value is a container, Open then skips all
            // of it.
            if (seen & (1u << code))
                code = kSkipMember;
            else
                seen |= 1u << code;
        }
        // Values are matched to this code, and the next key uses it for its hint.
        FMember = code;
        return true;
    }

    // Objects and arrays share the depth and skip logic and differ only in the isObject flag.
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
        // The depth is counted before the skip check, so the limit also bounds skipped content.
        // Since kParseIterativeFlag keeps the reader from recursing, this is the only depth bound.
        if (++FDepth > kMaxDepth)
            return false;
        if (FSkip) {
            // Inside a skipped value only the nesting is counted, so Close knows when the skipped
            // value ends.
            ++FSkip;
            return true;
        }
        switch (FContext) {
        case ctBeforeRoot:
            // An entry-list text must be an array, and it is read directly as the expenses array.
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
            // Each container member is entered only with its expected JSON type: an object for
            // settings, admin and budgets, and an array for the lists. Anything else falls through
            // to the skip.
            if (isObject && FMember == rmSettings) {
                // Set on entering, so an empty or all-unknown settings object still counts as
                // present.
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
                // Arrays switch context without Enter, because their elements carry no keys; the
                // seen bits are reset when each element object opens.
                FContext = ctCategories;
                return true;
            }
            if (!isObject && FMember == rmExpenses) {
                FContext = ctExpenses;
                return true;
            }
            if (!isObject && FMember == rmRecurring) {
                FContext = ctRecurringList;
                return true;
            }
            if (isObject && FMember == rmBudgets) {
                Enter(ctBudgets);
                return true;
            }
            if (!isObject && FMember == rmCategoryRules) {
                FContext = ctRules;
                return true;
            }
            if (!isObject && FMember == rmStatementMappings) {
                FContext = ctMappings;
                return true;
            }
            break;
        case ctRules:
            if (isObject) {
                // Each rule starts from a fresh default, so members missing in one rule do not
                // inherit the previous rule's values.
                FRule = TCategoryRule();
                Enter(ctRule);
                return true;
            }
            break;
        case ctMappings:
            if (isObject) {
                FMapping = TCsvMapping();
                Enter(ctMapping);
                return true;
            }
            break;
        case ctMapping:
            if (!isObject && FMember == mmDescription) {
                // No Enter here, so FObjectSeen is kept and duplicate checks still cover the
                // mapping when the column list closes back into it.
                FContext = ctMappingColumns;
                return true;
            }
            break;
        case ctCategories:
            if (isObject) {
                // A category without a name or icon keeps these texts. Its other fields keep
                // TCategory's defaults.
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
                // These flags must be reset per entry; otherwise one entry's date would cover a
                // later entry that has none.
                FHasDate = FHasCreated = false;
                Enter(ctExpense);
                return true;
            }
            break;
        case ctRecurringList:
            if (isObject) {
                FRecurring = std::make_unique<TRecurring>();
                FHasStart = FHasNext = false;
                Enter(ctRecurring);
                return true;
            }
            break;
        default:
            break;
        }
        // Any unexpected container, including one inside settings, budgets or an entry, is skipped
        // up to its matching close.
        FSkip = 1; // a value nobody reads, or of the wrong type
        return true;
    }

    bool Close() {
        // FDepth drops for every close, including inside skipped values, so it mirrors Open.
        --FDepth;
        if (FSkip) {
            --FSkip;
            // Marks that a skipped container closed last, which keeps EndedAfterEntries false when
            // such a value follows the entry list.
            FLastClosed = ctDone; // a skipped value
            return true;
        }
        const TContext closing = FContext;
        switch (FContext) {
        case ctRoot:
            // True when the last container to close before the root was the expenses array. Scalar
            // members written after it do not change FLastClosed.
            FEndedAfterEntries = FLastClosed == ctExpenses;
            // Stored in the document so that a later TakeTrailingMembers can compare what each
            // part held.
            FDoc.RootMembers = RootMembers();
            FContext = ctDone;
            break;
        case ctSettings:
        case ctAdmin:
        case ctCategories:
        case ctExpenses:
        case ctRecurringList:
        case ctBudgets:
        case ctRules:
        case ctMappings:
            FContext = ctRoot;
            break;
        case ctRule:
            // A rule without a text matches nothing.
            if (!FRule.Text.empty())
                FDoc.CategoryRules.push_back(std::move(FRule));
            FContext = ctRules;
            break;
        case ctMapping:
            // Every mapping object is kept, even an empty one, unlike rules without a text.
            FDoc.CsvMappings.push_back(std::move(FMapping));
            FContext = ctMappings;
            break;
        case ctMappingColumns:
            FContext = ctMapping;
            break;
        case ctCategory:
            FDoc.Categories.push_back(std::move(FCategory));
            FContext = ctCategories;
            break;
        case ctExpense:
            if (!FHasDate)
                FEntry->Date = Today();
            // Created holds only a day here. When it is missing or unreadable, it becomes the
            // entry's date, for example a date of 2-3 with no created gives created 2-3.
            FEntry->Created = TDateTime{FHasCreated ? FEntry->Created.Date : FEntry->Date};
            FDoc.Entries.push_back(std::move(FEntry));
            FContext = ctExpenses;
            break;
        case ctRecurring:
            // Without a start it starts today, as an entry without a day is
            // dated today; without a next day nothing has been made yet.
            if (!FHasStart)
                FRecurring->Start = Today();
            if (!FHasNext)
                FRecurring->Next = FRecurring->Start;
            FDoc.Recurring.push_back(std::move(FRecurring));
            FContext = ctRecurringList;
            break;
        default:
            break;
        }
        // Recorded for every close that was not skipped, including element objects, so only the
        // container closed last just before the root counts.
        FLastClosed = closing;
        return true;
    }

    // A column number of a mapping; one beyond the int range is none.
    void MappingColumn(int64_t value) {
        // -1 means no column. For example 5 stays 5, -1 stays -1, and -7 or 3000000000 become -1.
        const int32_t column = value >= -1 && value <= INT32_MAX ? int32_t(value) : -1;
        // Numbers for the header, mode or description members are ignored, since only the column
        // members have a case here.
        switch (FMember) {
        case mmDate:
            FMapping.DateColumn = column;
            break;
        case mmAmount:
            FMapping.AmountColumn = column;
            break;
        case mmSign:
            FMapping.SignColumn = column;
            break;
        case mmDebit:
            FMapping.DebitColumn = column;
            break;
        case mmCredit:
            FMapping.CreditColumn = column;
            break;
        default:
            break;
        }
    }

    // Starting FMember at kSkipMember makes the first key's hint 0. Clearing FObjectSeen lets each
    // object read its own members once.
    void Enter(TContext context) {
        FContext = context;
        FObjectSeen = 0;
        FMember = kSkipMember;
    }

    void ReadRecurringText(std::string_view raw, const char* text, rapidjson::SizeType length) {
        TRecurring& r = *FRecurring;
        TDate day;
        switch (FMember) {
        case tmType:
            r.IsIncome = raw == kIncomeText;
            break;
        case tmDescription:
            r.Description = ToText(text, length);
            break;
        case tmRule:
            // The rule text is parsed by ReadRuleText straight into r.Rule.
            ReadRuleText(raw, r.Rule);
            break;
        case tmStart:
            FHasStart = ReadDayText(raw, r.Start);
            break;
        case tmEnd:
            // The end day is written only when it reads as a day, so an unreadable end leaves
            // r.End as it was.
            if (ReadDayText(raw, day))
                r.End = day;
            break;
        case tmNext:
            FHasNext = ReadDayText(raw, r.Next);
            break;
        default:
            break;
        }
    }

    TDate Today() {
        // Fetched at most once per parse, so all undated entries and recurring items in one text
        // share one day. A day passed to the constructor is used instead.
        if (!FToday)
            FToday = ::Today();
        return *FToday;
    }

    TDocument& FDoc;
    const TTextKind FKind;
    // Together with FSkip, this decides how every event is handled.
    TContext FContext = ctBeforeRoot;
    TContext FLastClosed = ctBeforeRoot; // the container that closed last
    bool FEndedAfterEntries = false;
    // The nesting of the containers open at the moment, bounded by kMaxDepth.
    int FDepth = 0;
    int FSkip = 0; // > 0 while inside a container that is being skipped
    // The code of the member whose value comes next, or kSkipMember. In ctBudgets it is
    // kBudgetMember for a first id.
    int FMember = kSkipMember;
    int32_t FBudgetId = 0; // the key of the budget being read
    // Bits of the known top-level members seen, indexed by the rm codes.
    uint32_t FRootSeen = 0;
    bool FRootOther = false; // a top-level member the reader does not know
    // Bits of members already read in the current nested object.
    uint32_t FObjectSeen = 0;
    // The category, entry or recurring item being filled. Each is created in Open and moved into
    // the document in Close.
    std::unique_ptr<TCategory> FCategory;
    std::unique_ptr<TExpense> FEntry;
    std::unique_ptr<TRecurring> FRecurring;
    bool FHasStart = false;
    bool FHasNext = false;
    bool FHasDate = false;
    bool FHasCreated = false;
    // Also written by Today() once the clock has been read.
    std::optional<TDate> FToday;
    // The rule and mapping being filled. They are held by value, reset in Open, and moved out in
    // Close.
    TCategoryRule FRule;
    TCsvMapping FMapping;
};

// The iterative parse avoids recursion, and numbers arrive as text to RawNumber. Stopping when
// done leaves anything after the top level unread. Parsing in place changes the caller's buffer,
// so it must be writable.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag |
                                 rapidjson::kParseNumbersAsStringsFlag |
                                 rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseInsituFlag;

} // namespace

// Merges a second parse of the members written after the entry list into doc. It fails if trailing
// holds any other member, including an unknown one (bit 31), or any member doc already has. For
// example doc with bits 0..4 and trailing with bit 6 (budgets) merges; a trailing nextId (bit 0)
// returns false.
bool TakeTrailingMembers(TDocument& doc, TDocument& trailing) {
    if ((trailing.RootMembers & ~kMembersAfterEntries) != 0 ||
        (trailing.RootMembers & doc.RootMembers) != 0)
        return false;
    // Only the lists whose bits trailing set are moved, so doc keeps its other members.
    if (trailing.RootMembers & (1u << rmRecurring))
        doc.Recurring = std::move(trailing.Recurring);
    if (trailing.RootMembers & (1u << rmBudgets))
        doc.Budgets = std::move(trailing.Budgets);
    if (trailing.RootMembers & (1u << rmCategoryRules))
        doc.CategoryRules = std::move(trailing.CategoryRules);
    if (trailing.RootMembers & (1u << rmStatementMappings))
        doc.CsvMappings = std::move(trailing.CsvMappings);
    // Adding trailing's bits makes a second merge of the same members fail.
    doc.RootMembers |= trailing.RootMembers;
    return true;
}

TParseOutcome ParseInto(char* text, TTextKind kind, std::optional<TDate> today, TDocument& doc) {
    TLoadHandler handler(doc, kind, today);
    rapidjson::InsituStringStream stream(text);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, handler);
    TParseOutcome outcome;
    // The position in the text where the reader stopped. With kParseStopWhenDoneFlag this is just
    // after the top level on success, and it lets callers find any text that follows.
    outcome.End = stream.Tell();
    if (!result)
        outcome.Result =
            result.Code() == rapidjson::kParseErrorNumberTooBig ? prHugeNumber : prDamaged;
    else
        outcome.Result = handler.RootOpened() ? prObject : prDamaged;
    outcome.EndedAfterEntries = handler.EndedAfterEntries();
    return outcome;
}
