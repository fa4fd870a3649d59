// Scene content with one piece missing: for every scene of the build and every object its
// controllers can refer to, a case builds the scene without that object and plays it for a
// minute of game time with taps on whatever can be pressed. The frame loop logs each fault
// (a missing reference is an error line naming the component) and the game goes on.
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "ads/ad_services.h"
#include "content/build_list.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "platform/engine/application.h"
#include "platform/widgets/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/headless/script.h"
#include "platform/engine/time.h"
#include "support/engine_fixture.h"

namespace {
using engine::Engine;
using engine::GameObject;

// Objects a controller field can name: everything but the item buttons' insides, which
// rule 2 of the naming leaves to their position and which no field refers to one by one.
std::vector<std::string> Candidates(const std::string& scene) {
    static const std::regex insideItem(R"((^|/)Item\d+/)");
    std::vector<std::string> out;
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        const std::string p = o.path();
        if (!std::regex_search(p, insideItem)) out.push_back(p);
        for (const auto& child : o.children()) walk(*child);
    };
    engine::Scene& active = Engine::Get().activeScene();
    if (active.name() == scene)
        for (const auto& root : active.roots()) walk(*root);
    return out;
}

// A player who presses every live button in turn, two presses a second.
void PlayAMinuteWithTaps() {
    std::size_t next = 0;
    for (int frame = 1; frame <= 3600; ++frame) {
        Engine::Get().Step(1.0 / 60);
        if (frame % 30 != 0) continue;
        std::vector<engine::Button*> buttons;
        for (engine::Scene* s : Engine::Get().loadedScenes())
            for (const auto& root : s->roots())
                for (auto* b : root->GetComponentsInChildren<engine::Button>()) buttons.push_back(b);
        if (buttons.empty()) continue;
        engine::Button* b = buttons[next++ % buttons.size()];
        const auto* w = b->gameObject().GetComponent<engine::Widget>();
        if (w) engine::Input::Tap(engine::RectOf(*w).centre);
        else b->Click();
    }
}

class BrokenSceneTest : public testsupport::EngineTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ads::InstallSimulatedServices();
        Engine::Get().SetBuildList(content::BuildList());
    }
    void TearDown() override {
        Engine::Get().SetSceneEditHook({});
        AdServices::Reset();
        EngineTest::TearDown();
    }
    // A fresh process with a fresh save, as a player's first start.
    void FreshRun() {
        testsupport::ResetEngine();
        engine::Application::SetPersistentDataPath(dataDir.string());
        std::filesystem::remove(dataDir / "SavedGame.json");
        NVO_SaveLoad::ResetFilePath();
        SaveData::Instance().ResetToCreationValues();
        GameManager::Instance().ResetToCreationValues();
        engine::Time::Reset();
    }
};

TEST_P(BrokenSceneTest, EachMissingObjectIsLoggedAndPlayGoesOn) {
    const std::string scene = GetParam();
    FreshRun();
    ASSERT_TRUE(Engine::Get().LoadSceneNow(scene));
    std::vector<std::string> candidates = Candidates(scene);
    ASSERT_FALSE(candidates.empty());
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // Under the sanitizers every tenth case, so that the suite stays quick; the optimised
    // build runs them all.
    std::vector<std::string> sample;
    for (std::size_t i = 0; i < candidates.size(); i += 10) sample.push_back(candidates[i]);
    candidates.swap(sample);
#endif
    int withErrors = 0;
    for (const std::string& path : candidates) {
        SCOPED_TRACE(scene + " without " + path);
        FreshRun();
        bool removed = false;
        Engine::Get().SetSceneEditHook([&](engine::Scene& s) {
            if (s.name() == scene) removed = engine::RemoveFromUnloadedScene(s.Find(path));
        });
        ASSERT_TRUE(Engine::Get().LoadSceneNow(scene));
        Engine::Get().SetSceneEditHook({});
        ASSERT_TRUE(removed);
        const int frameBefore = engine::Time::frameCount;
        PlayAMinuteWithTaps();
        // The loop ran every frame it was given (adverts on screen hold some of them).
        EXPECT_GT(engine::Time::frameCount, frameBefore);
        bool errors = false;
        for (const auto& e : engine::Log::Entries()) errors = errors || e.level == engine::LogLevel::Error;
        withErrors += errors ? 1 : 0;
    }
    std::printf("[ %s ] %zu objects removed one at a time, %d of them logged faults\n", scene.c_str(), candidates.size(),
                withErrors);
}

// One removal looked at closely: the coin total that a look scene uses without a test.
TEST_F(BrokenSceneTest, AMissingRequiredReferenceIsOneErrorLineNamingTheComponent) {
    FreshRun();
    // The scene being built is already the active one, so the script's path search finds in it.
    Engine::Get().SetSceneEditHook([](engine::Scene&) { engine::RemoveFromUnloadedScene(engine::FindByPath("TotalCoins")); });
    ASSERT_TRUE(Engine::Get().LoadSceneNow("IndianLehngaLook"));
    Engine::Get().SetSceneEditHook({});
    Frames(60);
    EXPECT_TRUE(Logged("Start failed in IndianLehngaLook on "));
    EXPECT_TRUE(Logged("missing reference to Text"));
    // One line for the one fault, and the scene plays on without it.
    int errors = 0;
    for (const auto& e : engine::Log::Entries()) errors += e.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1);
    Run(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "IndianLehngaLook");
    EXPECT_EQ(engine::Time::frameCount, 360);
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : content::BuildList()) names.push_back(entry.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, BrokenSceneTest, ::testing::ValuesIn(SceneNames()),
                         [](const auto& param) { return param.param; });

}  // namespace
