/*
 * Finds lock lists by running a visitor over the save record, which steps into each record held by
 * pointer and passes its lists on with both keys.
 */
#include "core/lock_lists.h"

#include <memory>
#include <type_traits>

#include "core/visitable_record.h"

namespace LockLists {
namespace {
// An empty record key marks the top level, where a lock list is passed over because it belongs to
// no look.
struct Walk {
    const std::function<void(std::string_view, std::string_view, LockList&)>& each;
    std::string_view record;

    template <class T>
    void operator()(std::string_view key, T& field) {
        if constexpr (std::is_same_v<T, LockList>) {
            if (!record.empty()) each(record, key, field);
        } else if constexpr (requires { typename T::element_type; }) {
            using Record = typename T::element_type;
            if constexpr (VisitableRecord<Record>) {
                // A record that is not set is skipped, so its lists are not reported.
                if (!field) return;
                Walk inner{each, key};
                Record::visit(*field, inner);
            }
        }
    }
};
}  // namespace

void Each(const std::function<void(std::string_view, std::string_view, LockList&)>& each) {
    Walk walk{each, {}};
    SaveData::visit(SaveData::Instance(), walk);
}

LockList* Find(std::string_view record, std::string_view list) {
    LockList* found = nullptr;
    // The walk cannot stop early, so the first match is kept; the pointer leads into the live save
    // record.
    Each([&](std::string_view r, std::string_view l, LockList& locks) {
        if (!found && r == record && l == list) found = &locks;
    });
    return found;
}

}  // namespace LockLists
