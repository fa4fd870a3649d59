/*
 * Loads the framework's scenes in the test engine and checks their order, a start without logged
 * errors, unique object paths and a sprite list that matches what the scenes use. The fixture puts
 * the shared records and ad services back to their starting state and registers the build list,
 * from which the tests then load scenes by name. Loops over scenes reset the engine before each
 * load, so nothing left by one scene is counted in the next. Findings are gathered by passing a
 * visitor to WalkScene.
 */
#include "content/framework_scenes.h"

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "ads/ad_services.h"
#include "content/framework_content.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "framework/nvo_level_selection.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/mesh.h"
#include "support/engine_fixture.h"

namespace {

class FrameworkScenesTest : public testsupport::EngineTest {
protected:
    // The records and services are shared singletons, so they are put back here before each test.
    // The build list comes last and must be set before a scene is loaded by name.
    void SetUp() override {
        EngineTest::SetUp();
        SaveData::Instance().ResetToCreationValues();
        GameManager::Instance().ResetToCreationValues();
        NVO_SaveLoad::ResetFilePath();
        AdServices::Reset();
        engine::Engine::Get().SetBuildList(content::FrameworkScenes());
    }
    void TearDown() override {
        EngineTest::TearDown();
        AdServices::Reset();
    }
    // Visits a parent before its children and goes down to the leaves.
    static void Walk(const engine::GameObject& o, const std::function<void(const engine::GameObject&)>& visit) {
        visit(o);
        for (const auto& child : o.children()) Walk(*child, visit);
    }
    static void WalkScene(const std::function<void(const engine::GameObject&)>& visit) {
        // Goes through the loaded scenes, not just the active one, so objects that have moved out
        // of the active scene are visited too.
        for (engine::Scene* scene : engine::Engine::Get().loadedScenes())
            for (const auto& root : scene->roots()) Walk(*root, visit);
    }
};

TEST_F(FrameworkScenesTest, TheChainStartsAtTheConsentGateAndNamesEveryFrameworkScene) {
    std::vector<std::string> names;
    for (const auto& entry : content::FrameworkScenes()) names.push_back(entry.name);
    const std::vector<std::string> expected = {"MyConsentScreen",   "MySplashScreen",   "MyMainMenu",
                                               "MyPlayerSelection", "MyLevelSelection", "MyGamePlay"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(names.front(), content::kFrameworkConsentScene);
}

TEST_F(FrameworkScenesTest, EverySceneStartsCleanlyAndAloneWithItsServices) {
    for (const auto& entry : content::FrameworkScenes()) {
        SCOPED_TRACE(entry.name);
        // Without the reset, the services found below could be survivors of the scene before, and
        // a scene that lacks its own would still pass.
        engine::Engine::Get().Reset();
        engine::Log::Clear();
        GameManager::Instance().ResetToCreationValues();
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(entry.name));
        Frames(2);
        // Only errors fail the test; warnings are let through.
        for (const auto& e : engine::Log::Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
        EXPECT_NE(engine::FindByPath("GAManager"), nullptr);
        EXPECT_NE(engine::FindByPath("MyAdsManager"), nullptr);
    }
}

TEST_F(FrameworkScenesTest, NoTwoObjectsOfASceneShareAPath) {
    for (const auto& entry : content::FrameworkScenes()) {
        engine::Engine::Get().Reset();
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(entry.name));
        std::map<std::string, int> paths;
        // Counts full paths, so two objects may share a name as long as their parents differ.
        WalkScene([&paths](const engine::GameObject& o) { ++paths[o.path()]; });
        for (const auto& [path, count] : paths) EXPECT_EQ(count, 1) << entry.name << ": " << path;
    }
}

TEST_F(FrameworkScenesTest, EveryPictureAndTextureUsedIsListedOnceForTheArt) {
    const auto listed = content::FrameworkSpriteNames();
    const std::set<std::string> known(listed.begin(), listed.end());
    // The set drops repeats, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(known.size(), listed.size());
    std::set<std::string> used;
    for (const auto& entry : content::FrameworkScenes()) {
        engine::Engine::Get().Reset();
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(entry.name));
        WalkScene([&used](const engine::GameObject& o) {
            if (const auto* image = o.GetComponent<engine::Image>()) used.insert(image->sprite.name);
            if (const auto* level = o.GetComponent<NVO_LevelSelection>()) {
                // These two sprites are held as settings of the component, so looking at Image
                // components alone could miss them.
                used.insert(level->levelSelectionUI.defaultImage.name);
                used.insert(level->levelSelectionUI.lockedImage.name);
            }
            for (const auto* renderer : o.GetComponents<engine::Renderer>())
                for (const auto& material : renderer->materials)
                    for (const auto& [property, texture] : material.textures) used.insert(texture.name);
        });
    }
    for (const auto& name : used) {
        // Checked both ways: a used name must be listed, and a listed name must be used. An Image
        // without a sprite name adds an empty string, which fails the prefix check.
        EXPECT_TRUE(known.count(name)) << "not listed: '" << name << "'";
        EXPECT_EQ(name.rfind("framework/", 0), 0u) << name;
    }
    for (const auto& name : known) EXPECT_TRUE(used.count(name)) << "listed but never used: " << name;
}

}  // namespace
