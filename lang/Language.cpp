// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/Language.h"

#include "lang/AsciiCase.h"
#include "lang/StringTable.h"

#include <array>

TLanguage CurrentLanguage = lgEnglish;

namespace {

bool IsValidLanguage(TLanguage language) {
    return language >= 0 && language < kLanguageCount;
}

// The table as strings, made once on first use, so Tr hands out references
// without copying and callers can join texts with "+".
const std::array<std::string, kStrCount * kLanguageCount>& Texts() {
    static const auto texts = [] {
        std::array<std::string, kStrCount * kLanguageCount> all;
        for (int id = 0; id < kStrCount; ++id)
            for (int lang = 0; lang < kLanguageCount; ++lang)
                all[id * kLanguageCount + lang] =
                    StringTableText(static_cast<TStr>(id), static_cast<TLanguage>(lang));
        return all;
    }();
    return texts;
}

const std::string kEmpty;

} // namespace

void SetCurrentLanguage(TLanguage language) {
    CurrentLanguage = IsValidLanguage(language) ? language : lgEnglish;
}

TLanguage ActiveLanguage() {
    return IsValidLanguage(CurrentLanguage) ? CurrentLanguage : lgEnglish;
}

const std::string& Tr(TStr id) {
    return Tr(id, ActiveLanguage());
}

const std::string& Tr(TStr id, TLanguage language) {
    if (id < 0 || id >= kStrCount || !IsValidLanguage(language))
        return kEmpty;
    return Texts()[id * kLanguageCount + language];
}

std::string TFmtArg::ToText() const {
    if (!FIsNumber)
        return std::string(FText);
    std::string digits;
    uint64_t rest = FMagnitude;
    do {
        digits.insert(digits.begin(), char('0' + rest % 10));
        rest /= 10;
    } while (rest != 0);
    return FNegative ? "-" + digits : digits;
}

std::string FormatText(std::string_view format, std::initializer_list<TFmtArg> args) {
    std::string out;
    out.reserve(format.size());
    auto next = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const char kind = i + 1 < format.size() ? format[i + 1] : '\0';
        if (c != '%' || (kind != 's' && kind != 'd' && kind != '%')) {
            out += c;
            continue;
        }
        ++i;
        if (kind == '%')
            out += '%';
        else if (next != args.end())
            out += (next++)->ToText();
        else
            out.append({'%', kind});
    }
    return out;
}

TLanguage LanguageFromCode(std::string_view code) {
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        const std::string_view known = LanguageCodes[lang];
        if (known.size() != code.size())
            continue;
        bool same = true;
        for (size_t i = 0; i < code.size() && same; ++i)
            same = LowerAscii(code[i]) == LowerAscii(known[i]);
        if (same)
            return static_cast<TLanguage>(lang);
    }
    return lgEnglish;
}

bool IsRightToLeft() {
    return IsRightToLeft(CurrentLanguage);
}

bool IsRightToLeft(TLanguage language) {
    return language == lgArabic;
}
