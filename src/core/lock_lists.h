#pragma once
// The lock lists of the progress record, found by their place in the save: the look record's
// key and the list's key ("casualElements", "dressLocked").
#include <functional>
#include <string>
#include <string_view>

#include "core/save_data.h"

namespace LockLists {

// Every lock list of the looks' records, in the save's order.
void Each(const std::function<void(std::string_view record, std::string_view list, LockList& locks)>& each);
// The list, or none.
LockList* Find(std::string_view record, std::string_view list);

}  // namespace LockLists
