/*
 * Picks a random locked item and names it by a text key, which the other methods turn back into a
 * place in a lock list. A key is record, list and position joined by slashes, and a true entry in
 * a list means locked.
 */
#include "core/free_item_gift.h"

#include <functional>
#include <string_view>
#include <vector>

#include "core/all_looks.h"
#include "core/lock_lists.h"
#include "platform/engine/time.h"

namespace {
// The list and position a key names, or none.
bool Locate(const std::string& key, const std::function<void(LockList&, std::size_t)>& at) {
    // The position follows the last slash and the record ends at the first, so "a/b/12" is entry
    // 12 of list b in record a.
    const auto slash = key.rfind('/');
    if (slash == std::string::npos || slash + 1 >= key.size()) return false;
    std::size_t position = 0;
    for (std::size_t i = slash + 1; i < key.size(); ++i) {
        // The limit is tested before each multiplication, so a long run of digits cannot overflow.
        if (key[i] < '0' || key[i] > '9' || position > 100000) return false;
        position = position * 10 + static_cast<std::size_t>(key[i] - '0');
    }
    const std::string place = key.substr(0, slash);
    const auto split = place.find('/');
    LockList* list = split == std::string::npos ? nullptr : LockLists::Find(place.substr(0, split), place.substr(split + 1));
    if (!list || position >= list->size()) return false;
    at(*list, position);
    return true;
}
}  // namespace

std::string FreeItemGift::Pick() {
    std::vector<std::string> locked;
    LockLists::Each([&](std::string_view record, std::string_view key, LockList& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]) locked.push_back(std::string(record) + "/" + std::string(key) + "/" + std::to_string(i));
    });
    if (locked.empty()) return {};
    return locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
}

bool FreeItemGift::IsLocked(const std::string& key) {
    bool locked = false;
    Locate(key, [&](LockList& list, std::size_t i) { locked = list[i]; });
    return locked;
}

// True only if this call opened the item; an unknown key or an item already open gives false.
bool FreeItemGift::Unlock(const std::string& key) {
    bool opened = false;
    Locate(key, [&](LockList& list, std::size_t i) {
        opened = list[i];
        list[i] = false;
    });
    return opened;
}

// The slash in the prefix keeps a record from matching a longer name that begins the same way.
std::string FreeItemGift::Describe(const std::string& key) {
    // The look records as the look cards name them.
    for (const LookDefinition* look : AllLooks())
        if (key.rfind(std::string(look->saveRecord) + "/", 0) == 0)
            return "A new item in the " + std::string(look->card.title) + " look";
    return "A new item";
}
