/*
 * Pairs the name of each framework scene with the function that builds it, consent first, and
 * passes on the framework's picture names.
 */
#include "content/framework_scenes.h"

#include "content/framework_art.h"
#include "content/framework_content.h"
#include "framework/scenes.h"

namespace content {

// The consent scene is named by its own constant; the others take their names from the Scenes enum
// through SceneName.
std::vector<engine::SceneEntry> FrameworkScenes() {
    return {
        {kFrameworkConsentScene, BuildFrameworkConsent},
        {SceneName(Scenes::MySplashScreen), BuildFrameworkSplash},
        {SceneName(Scenes::MyMainMenu), BuildFrameworkMainMenu},
        {SceneName(Scenes::MyPlayerSelection), BuildFrameworkPlayerSelection},
        {SceneName(Scenes::MyLevelSelection), BuildFrameworkLevelSelection},
        {SceneName(Scenes::MyGamePlay), BuildFrameworkGameplay},
    };
}

std::vector<std::string> FrameworkSpriteNames() { return FrameworkArtNames(); }

}  // namespace content
