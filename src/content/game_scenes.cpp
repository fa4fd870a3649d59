/*
 * Lists the game's own scenes with their build callbacks and gathers the names of the pictures
 * they use. Both callback wrappers install the outbound addresses before building, so a scene's
 * widgets find the table filled. Looks are taken from AllLooks in its order.
 */
#include "content/game_scenes.h"

#include <algorithm>

#include "content/game_art.h"
#include "content/look_scene_builder.h"
#include "content/menu_scenes.h"
#include "content/outbound_addresses.h"
#include "content/studio_tools_art.h"
#include "core/all_looks.h"

namespace content {
namespace {
using Builder = void (*)(engine::Scene&);

engine::SceneEntry Entry(const char* name, Builder build) {
    return {name, [build](engine::Scene& scene) {
                InstallOutboundAddresses();
                build(scene);
            }};
}

engine::SceneEntry LookEntry(const LookDefinition& look) {
    // The callback keeps a reference to the definition and runs later, so the look must outlive
    // the scene list; a temporary would dangle.
    return {std::string(look.scene), [&look](engine::Scene& scene) {
                InstallOutboundAddresses();
                BuildLookScene(scene, look);
            }};
}
}  // namespace

std::vector<engine::SceneEntry> GameScenes() {
    std::vector<engine::SceneEntry> scenes{
        Entry(kMainMenuScene, BuildMainMenu),
        Entry(kLookSelectionScene, BuildLookSelection),
    };
    for (const LookDefinition* look : AllLooks()) scenes.push_back(LookEntry(*look));
    return scenes;
}

std::vector<std::string> GameSpriteNames() {
    std::vector<std::string> names = SharedArtNames();
    auto add = [&names](const std::vector<std::string>& more) { names.insert(names.end(), more.begin(), more.end()); };
    for (const LookDefinition* look : AllLooks()) add(LookSpriteNames(*look));
    add(StudioArtNames());
    // std::unique drops only neighbouring repeats, so the names must be sorted first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Assigns the whole table, so repeating it for each scene replaces the entries rather than piling
// them up.
void InstallOutboundAddresses() { OutboundLinks::Shared() = BuildOutboundAddresses(); }

}  // namespace content
