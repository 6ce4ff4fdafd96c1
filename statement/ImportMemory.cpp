// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/ImportMemory.h"

#include "store/Store.h"

namespace {

constexpr int kRuleWords = 3;

bool HasDigit(QStringView word) {
    for (const QChar c : word) {
        if (c.isDigit())
            return true;
    }
    return false;
}

} // namespace

QString ProposedRuleText(const QString& description) {
    // Takes the text before the first " · ", or the whole description when there is none, so
    // "TESCO STORES 3021 · CARD 1234" continues as "TESCO STORES 3021".
    const QString first = description.section(QStringLiteral(" \u00B7 "), 0, 0).trimmed();
    QStringList words;
    for (const QStringView word : QStringView(first).split(u' ', Qt::SkipEmptyParts)) {
        // A word with a digit ends the text even as the first word, so "3021 TESCO" gives an empty
        // text; with four plain words the fourth is never appended.
        if (HasDigit(word) || words.size() == kRuleWords)
            break;
        words.append(word.toString());
    }
    return words.join(u' ');
}

bool RememberRule(TStore& store, const QString& text, int32_t categoryId) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    // The match ignores case, so remembering "Tesco" after "TESCO" retargets the rule already
    // there instead of adding a second one, and the stored text keeps its first spelling.
    for (TCategoryRule& rule : store.CategoryRules) {
        if (QString::fromStdString(rule.Text).compare(trimmed, Qt::CaseInsensitive) == 0) {
            rule.CategoryId = categoryId;
            return true;
        }
    }
    store.CategoryRules.push_back({trimmed.toStdString(), categoryId});
    return true;
}

const TCsvMapping* RememberedMapping(const TStore& store, const std::string& signature) {
    for (const TCsvMapping& m : store.CsvMappings) {
        if (m.Signature == signature)
            return &m;
    }
    return nullptr;
}

void RememberMapping(TStore& store, const TCsvMapping& mapping) {
    // Signatures are compared exactly; the whole stored mapping is overwritten, not merged.
    for (TCsvMapping& m : store.CsvMappings) {
        if (m.Signature == mapping.Signature) {
            m = mapping;
            return;
        }
    }
    store.CsvMappings.push_back(mapping);
}
