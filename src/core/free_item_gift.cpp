#include "core/free_item_gift.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/all_looks.h"
#include "core/save_data.h"
#include "core/visitable_record.h"
#include "platform/engine/time.h"

namespace {
// Every lock list of the looks' records, with its key.
struct LockListWalk {
    std::function<void(const std::string& key, LockList& list)> each;
    std::string record;

    template <class T>
    void operator()(std::string_view key, T& field) {
        if constexpr (std::is_same_v<T, LockList>) {
            if (!record.empty()) each(record + "/" + std::string(key), field);
        } else if constexpr (requires { typename T::element_type; }) {
            using Record = typename T::element_type;
            if constexpr (VisitableRecord<Record>) {
                if (!field) return;
                LockListWalk inner{each, std::string(key)};
                Record::visit(*field, inner);
            }
        }
    }
};

void EachLockList(const std::function<void(const std::string&, LockList&)>& each) {
    LockListWalk walk{each, ""};
    SaveData::visit(SaveData::Instance(), walk);
}

// The list and position a key names, or none.
bool Locate(const std::string& key, const std::function<void(LockList&, std::size_t)>& at) {
    const auto slash = key.rfind('/');
    if (slash == std::string::npos || slash + 1 >= key.size()) return false;
    std::size_t position = 0;
    for (std::size_t i = slash + 1; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9' || position > 100000) return false;
        position = position * 10 + static_cast<std::size_t>(key[i] - '0');
    }
    const std::string listKey = key.substr(0, slash);
    bool found = false;
    EachLockList([&](const std::string& listName, LockList& list) {
        if (found || listName != listKey || position >= list.size()) return;
        found = true;
        at(list, position);
    });
    return found;
}
}  // namespace

std::string FreeItemGift::Pick() {
    std::vector<std::string> locked;
    EachLockList([&](const std::string& key, LockList& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]) locked.push_back(key + "/" + std::to_string(i));
    });
    if (locked.empty()) return {};
    return locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
}

bool FreeItemGift::IsLocked(const std::string& key) {
    bool locked = false;
    Locate(key, [&](LockList& list, std::size_t i) { locked = list[i]; });
    return locked;
}

bool FreeItemGift::Unlock(const std::string& key) {
    bool opened = false;
    Locate(key, [&](LockList& list, std::size_t i) {
        opened = list[i];
        list[i] = false;
    });
    return opened;
}

std::string FreeItemGift::Describe(const std::string& key) {
    // The look records as the look cards name them.
    for (const LookDefinition* look : AllLooks())
        if (key.rfind(std::string(look->saveRecord) + "/", 0) == 0)
            return "A new item in the " + std::string(look->card.title) + " look";
    return "A new item";
}
