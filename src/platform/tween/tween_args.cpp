/*
 * Fills and searches the argument table of a tween; the search is linear and ignores letter case.
 */
#include "platform/tween/tween_args.h"

namespace engine {

std::string_view TweenValue::KindName() const {
    static constexpr std::string_view names[] = {"float", "bool", "text", "curve"};
    // The names must stand in the order of the alternatives in Storage, since index() picks by
    // position.
    return names[value_.index()];
}

TweenArgs& TweenArgs::Add(std::string key, TweenValue value) {
    entries_.emplace_back(std::move(key), std::move(value));
    return *this;
}

const TweenValue* TweenArgs::Find(std::string_view key) const {
    // Walking from the back finds the last entry of a repeated key first.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (SameTextIgnoringCase(it->first, key)) return &it->second;
    return nullptr;
}

}  // namespace engine
