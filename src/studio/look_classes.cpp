/*
 * Turns a look definition into its controller component by trying each class in the generated list
 * until one owns that definition.
 */
#include "studio/look_classes.h"

#include <string>

// Every look's class, as the looks' data file names them (cmake/look_data.cmake).
#include "studio/look_class_list.h"

namespace {

template <class... Looks>
struct LookClasses {
    // The fold keeps the first match and calls AddIf no further, so at most one controller is
    // added.
    static LookSceneCore* Add(engine::GameObject& object, const LookDefinition& definition) {
        LookSceneCore* added = nullptr;
        ((added = added ? added : AddIf<Looks>(object, definition)), ...);
        return added;
    }

    template <class Look>
    static LookSceneCore* AddIf(engine::GameObject& object, const LookDefinition& definition) {
        // Compares addresses, not contents: a copy of a definition matches no class and ends in
        // the exception below.
        return &Look::kDefinition == &definition ? &object.AddComponent<Look>() : nullptr;
    }
};

using GameLooks = LookClasses<GAME_LOOK_CLASSES>;

}  // namespace

LookSceneCore& AddLookController(engine::GameObject& object, const LookDefinition& definition) {
    if (LookSceneCore* look = GameLooks::Add(object, definition)) return *look;
    throw engine::MissingReference("no controller class for the look " + std::string(definition.controller));
}
