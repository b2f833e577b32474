#pragma once
// The run's registers of taken things (relics, elements, overall upgrades) are lists of entries,
// each a record and how often it was taken. These two helpers serve every such list: `record` names
// the entry's record field.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

// One more of `r`: every entry holding it counts up, or a new entry with count 1 is appended.
template <class Entry, class R>
void CountIn(std::vector<Entry>& list, std::shared_ptr<const R> Entry::*record,
             const std::shared_ptr<const R>& r) {
    if (!r) return;
    bool found = false;
    for (Entry& e : list)
        if (const auto& held = e.*record; held && (held == r || held->key == r->key)) {
            ++e.count;
            found = true;
        }
    if (found) return;
    Entry e;
    e.*record = r;
    e.count = 1;
    list.push_back(e);
}

// The count of the first entry whose record has exactly this content key; 0 when none has.
template <class Entry, class R>
int32_t CountOf(const std::vector<Entry>& list, std::shared_ptr<const R> Entry::*record,
                std::string_view key) {
    for (const Entry& e : list)
        if (const auto& held = e.*record; held && held->name == key) return e.count;
    return 0;
}

} // namespace game
