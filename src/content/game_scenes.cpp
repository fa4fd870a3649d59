#include "content/game_scenes.h"

#include <algorithm>

#include "content/game_art.h"
#include "content/look_scene_builder.h"
#include "content/look_scenes.h"
#include "content/menu_scenes.h"
#include "content/outbound_addresses.h"
#include "content/studio_tools_art.h"

namespace content {
namespace {
using Builder = void (*)(engine::Scene&);

engine::SceneEntry Entry(const char* name, Builder build) {
    return {name, [build](engine::Scene& scene) {
                InstallOutboundAddresses();
                build(scene);
            }};
}
}  // namespace

std::vector<engine::SceneEntry> GameScenes() {
    return {
        Entry(kMainMenuScene, BuildMainMenu),
        Entry(kLookSelectionScene, BuildLookSelection),
        Entry(CasualLookContent().sceneName, BuildCasualLook),
        Entry(SareeLookContent().sceneName, BuildSareeLook),
        Entry(LehngaLookContent().sceneName, BuildLehngaLook),
        Entry(ModernLookContent().sceneName, BuildModernLook),
    };
}

std::vector<std::string> GameSpriteNames() {
    std::vector<std::string> names = SharedArtNames();
    auto add = [&names](const std::vector<std::string>& more) { names.insert(names.end(), more.begin(), more.end()); };
    add(LookSpriteNames(CasualLookContent()));
    add(LookSpriteNames(SareeLookContent()));
    add(LookSpriteNames(LehngaLookContent()));
    add(LookSpriteNames(ModernLookContent()));
    add(StudioArtNames());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void InstallOutboundAddresses() { OutboundLinks::Shared() = BuildOutboundAddresses(); }

}  // namespace content
