#pragma once
// Small steps the parts of the look-scene controller share.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace look_scene_detail {

// For optional objects: absent ones are skipped.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A required entry of an editor array: a short array is a fault of the scene, reported as such.
template <class T>
const T& Entry(const std::vector<T>& entries, std::size_t index, const char* field) {
    if (index >= entries.size())
        throw engine::MissingReference(std::string(field) + " has no entry " + std::to_string(index));
    return entries[index];
}

}  // namespace look_scene_detail
