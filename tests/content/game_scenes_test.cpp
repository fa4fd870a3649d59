/*
 * Runs the game's own scenes through the test engine: their order, a quiet start, a single set of
 * services, unique names, listed pictures, and the menu and selection controls. Start loads a
 * scene and runs one frame so that its controllers are up before a test looks at them. Tests that
 * loop over the scenes end each pass with an engine reset, which makes the next scene a first load
 * again. The test of surviving services goes from one scene to another without that reset, because
 * it needs the first scene's objects to live on.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "ads/ga_manager.h"
#include "ads/my_ads_manager.h"
#include "content/menu_scenes.h"
#include "core/outbound_links.h"
#include "game_content_fixture.h"
#include "menus/main_menu.h"
#include "menus/selection_level.h"
#include "platform/engine/application.h"
#include "platform/widgets/image.h"
#include "studio/item_info.h"

namespace {

using contenttest::GameSceneNames;

class GameScenesTest : public contenttest::GameContentTest {};

TEST_F(GameScenesTest, TheMainMenuOpensTheBuildAndEveryLookHasTheSceneNameTheSelectionLoads) {
    std::vector<std::string> names;
    for (const auto& entry : content::GameScenes()) names.push_back(entry.name);
    EXPECT_EQ(names, GameSceneNames());
    // The looks follow the two menu scenes, so LoadLevel value 0 belongs to names[2], CasualLook,
    // and value 3 to names[5], MordranLook. Reordering either the enum or the build list alone
    // breaks the selection.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(names[static_cast<std::size_t>(i) + 2], SelectionLevel::SceneNameOf(static_cast<SelectionLevel::LoadLevel>(i)));
}

TEST_F(GameScenesTest, EverySceneStartsCleanlyWithTheServicesPlacedFirstAndReportsItself) {
    for (std::size_t i = 0; i < GameSceneNames().size(); ++i) {
        const std::string& name = GameSceneNames()[i];
        SCOPED_TRACE(name);
        // The log and the events are emptied for each scene, so the checks below see only what
        // this one produced.
        engine::Log::Clear();
        analytics->events.clear();
        Start(name);
        const auto& roots = engine::Engine::Get().activeScene().roots();
        // On the first load the services have moved to the survivors; a later scene's copies remove themselves.
        EXPECT_TRUE(GAManager::Instance);
        EXPECT_TRUE(MyAdsManager::instance);
        EXPECT_FALSE(roots.empty());
        Run(2.0);
        // The message is evaluated only when the check fails, so back() is not called on an empty
        // log.
        EXPECT_FALSE(Logged("")) << engine::Log::Entries().back().text;
        EXPECT_FALSE(Logged("", engine::LogLevel::Warning));
        ASSERT_EQ(analytics->events.size(), 1u);
        // The event is the scene's name followed directly by its place in the build list, for
        // example Scene:LookSelection1. Moving a scene therefore changes the name it reports.
        EXPECT_EQ(analytics->events[0], "Scene:" + name + std::to_string(i));
        engine::Engine::Get().Reset();
    }
}

TEST_F(GameScenesTest, ASceneLoadedAfterTheFirstKeepsTheFirstServicesAndDropsItsOwnCopies) {
    Start("MainMenu");
    engine::Ref<GAManager> firstAnalytics = GAManager::Instance;
    engine::Ref<MyAdsManager> firstAds = MyAdsManager::instance;
    engine::SceneManager::LoadScene("LookSelection");
    // Gives the requested load time to happen and the new scene's own service copies time to
    // remove themselves.
    Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LookSelection");
    // The reference is tested on its own as well, since a comparison alone could also hold between
    // two that are both empty.
    EXPECT_TRUE(firstAnalytics && GAManager::Instance == firstAnalytics);
    EXPECT_TRUE(firstAds && MyAdsManager::instance == firstAds);
    int wrappers = 0, managers = 0;
    // Counted over the loaded scenes together, because the surviving services and a leftover copy
    // would not sit in the same one.
    for (engine::Scene* scene : engine::Engine::Get().loadedScenes())
        for (const auto& root : scene->roots()) {
            wrappers += static_cast<int>(root->GetComponentsInChildren<GAManager>(true).size());
            managers += static_cast<int>(root->GetComponentsInChildren<MyAdsManager>(true).size());
        }
    EXPECT_EQ(wrappers, 1);
    EXPECT_EQ(managers, 1);
}

// Names are unique in a scene, apart from the items (Item0, ... in every strip) and what lies
// under an item or a card.
TEST_F(GameScenesTest, ObjectNamesAreUniqueOutsideRepeatedObjects) {
    for (const auto& name : GameSceneNames()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(name));
        std::map<std::string, int> seen;
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
            // Returning here leaves out the item or card itself and everything below it, not just
            // its own name.
            if (o.GetComponent<ItemInfo>()) return;
            ++seen[o.name];
            for (const auto& child : o.children()) walk(*child);
        };
        for (const auto& root : engine::Engine::Get().activeScene().roots()) walk(*root);
        for (const auto& [object, count] : seen) EXPECT_EQ(count, 1) << object;
        engine::Engine::Get().Reset();
    }
}

TEST_F(GameScenesTest, EveryPictureOnScreenIsAListedAsset) {
    const auto listed = content::GameSpriteNames();
    const std::set<std::string> assets(listed.begin(), listed.end());
    // Equal sizes mean that the asset list has no repeats.
    EXPECT_EQ(assets.size(), listed.size());
    for (const auto& name : GameSceneNames()) {
        SCOPED_TRACE(name);
        Start(name);
        ForEachObject([&](engine::GameObject& o) {
            const auto* image = o.GetComponent<engine::Image>();
            // Images without a sprite are passed over, so only pictures that are really set must
            // be listed.
            if (image && image->sprite) {
                EXPECT_TRUE(assets.count(image->sprite.name)) << o.path() << " shows " << image->sprite.name;
            }
        });
        engine::Engine::Get().Reset();
    }
}

TEST_F(GameScenesTest, TheMainMenuPlayButtonLeadsToTheLookSelectionBehindTheBar) {
    Start("MainMenu");
    engine::GameObject* play = Find("Play(LookSelection)");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(Find("loadingPanel")->activeSelf());
    // The scene changes only after the loading bar has run, so the panel is checked right after
    // the click and the new scene 6.2 seconds later.
    Run(6.2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LookSelection");
}

TEST_F(GameScenesTest, TheMenuLinksOpenTheBuildsAddressesAndTheySpanTenSlots) {
    Start("MainMenu");
    for (const char* button : {"RateUs", "MoreGames", "PrivicyPolicy", "CP1", "CP2", "CP3", "CP4", "CP5", "CP6", "CP7"})
        ASSERT_TRUE(Find(button)->GetComponent<engine::Button>()->Click()) << button;
    const auto& opened = engine::Application::openedURLs();
    const std::set<std::string> distinct(opened.begin(), opened.end());
    // Ten clicks must open ten addresses, and the set shows that no two buttons share one. RateUs
    // is pressed first, so its address is at the front.
    EXPECT_EQ(opened.size(), 10u);
    EXPECT_EQ(distinct.size(), 10u);
    EXPECT_EQ(opened.front(), OutboundLinks::Shared().rateUs);
    for (const auto& url : opened) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

TEST_F(GameScenesTest, TheLookSelectionOpensOnTheCasualCardWithTheOthersForCoins) {
    Start("LookSelection");
    Run(1.0);
    auto* selection = SelectionLevel::Instance.get();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->itemInfo.size(), 4u);
    // Only card 0 is open from the start; cards 1 to 3 are locked, show the lock icon and are sold
    // for coins.
    for (int i = 0; i < 4; ++i) {
        const ItemInfo& card = *selection->itemInfo[static_cast<std::size_t>(i)];
        EXPECT_EQ(card.gameObject().name, "itemInfo" + std::to_string(i));
        EXPECT_EQ(card.isLocked, i != 0);
        EXPECT_EQ(card.coinsUnlock, i != 0);
        EXPECT_EQ(card.LockIcon->activeSelf(), i != 0);
    }
    EXPECT_EQ(SaveData::Instance().ModeProps->size(), 4u);
    // The label must show the 2000 coins of a fresh record, which ties this check to the record's
    // starting values.
    EXPECT_EQ(Find("totalCoins")->GetComponent<engine::Text>()->text, "2000");
}

}  // namespace
