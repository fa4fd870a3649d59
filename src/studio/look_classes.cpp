#include "studio/look_classes.h"

#include <string>

#include "studio/casual_look.h"
#include "studio/indian_lehnga_look.h"
#include "studio/mordran_look.h"
#include "studio/sarhee_dress_up.h"

namespace {

template <class... Looks>
struct LookClasses {
    static LookSceneCore* Add(engine::GameObject& object, const LookDefinition& definition) {
        LookSceneCore* added = nullptr;
        ((added = added ? added : AddIf<Looks>(object, definition)), ...);
        return added;
    }

    template <class Look>
    static LookSceneCore* AddIf(engine::GameObject& object, const LookDefinition& definition) {
        return &Look::kDefinition == &definition ? &object.AddComponent<Look>() : nullptr;
    }
};

using GameLooks = LookClasses<CasualLook, SarheeDressUp, IndianLehngaLook, MordranLook>;

}  // namespace

LookSceneCore& AddLookController(engine::GameObject& object, const LookDefinition& definition) {
    if (LookSceneCore* look = GameLooks::Add(object, definition)) return *look;
    throw engine::MissingReference("no controller class for the look " + std::string(definition.controller));
}
