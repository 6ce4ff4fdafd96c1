#pragma once
// The lower-cased texts the search looks through: each entry's description
// and each category's name, lower-cased once rather than at every keystroke.
//
// The caller keeps one cache next to its store and passes it to every slice
// computation. A slot remembers the text it was made from and is made again
// whenever the text at its position differs, so entries and categories
// edited in place, added, removed or reloaded are picked up on the next use:
// after a change the cache may have to redo work, but it never answers with
// a stale text.

#include <cstddef>
#include <string>
#include <vector>

class TStore;

class TSearchCache {
public:
    // The lower-cased Description of the store's entry at that position.
    const std::string& LowerDescription(const TStore& store, size_t position);
    // The lower-cased Name of the store's category at that position.
    const std::string& LowerCategoryName(const TStore& store, size_t position);
    // Drops every slot and its memory, e.g. when the store is closed.
    void Clear();

private:
    struct TSlot {
        std::string Lower;
        std::string Source;         // empty when SourceIsLower
        bool SourceIsLower = false; // the text had nothing to lower-case
        bool Filled = false;
    };
    static const std::string& Lookup(std::vector<TSlot>& list, size_t count, size_t position,
                                     const std::string& source);

    std::vector<TSlot> FEntries;
    std::vector<TSlot> FCategories;
};
