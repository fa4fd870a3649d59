// A long session: a hundred looks in a row across the four look scenes, battles and finishes
// without one, buying looks and watching adverts that fill, fail and flake. The coins must
// add up to the start plus every payment and reward minus every purchase, the save file
// must stay valid, and memory must stay flat after the first battle.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "ads/ad_services.h"
#include "ads/my_ads_manager.h"
#include "content/build_list.h"
#include "content/look_art_layout.h"
#include "core/all_looks.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "menus/selection_level.h"
#include "platform/audio/audio.h"
#include "platform/files/json.h"
#include "platform/engine/launch_options.h"
#include "platform/headless/script.h"
#include "platform/engine/time.h"
#include "studio/item_info.h"
#include "support/engine_fixture.h"

namespace {
using engine::Engine;

long ResidentKilobytes() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

struct Look {
    int card;
    std::string scene;
    std::span<const CategoryRow> categories;
    // The object name of each category's scroller.
    std::vector<std::string> scrollers;
};

Look LookOf(int card, const LookDefinition& look) {
    std::vector<std::string> scrollers;
    for (const CategoryRow& row : look.categories) scrollers.emplace_back(row.scroller);
    return {card, std::string(look.scene), look.categories, scrollers};
}

class SoakTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NVO_SaveLoad::ResetFilePath();
        SaveData::Instance().ResetToCreationValues();
        GameManager::Instance().ResetToCreationValues();
        Engine::Get().SetBuildList(content::BuildList());
        content::InstallGameServices();
        for (const LookDefinition* look : AllLooks()) looks.push_back(LookOf(static_cast<int>(looks.size()), *look));
    }
    void TearDown() override {
        AdServices::Reset();
        engine::LaunchOptions::adFill = engine::AdFill::Fill;
        EngineTest::TearDown();
    }

    void Tap(const std::string& path) {
        engine::HeadlessHost host(60);
        const auto result = engine::RunScript(engine::ParseScript("tap " + path), host);
        ASSERT_TRUE(result.ok) << result.error;
    }
    // Runs frames until `ready` holds (adverts on screen hold the game, so the limit counts
    // steps of the back-end, as a player's clock would).
    void RunUntil(const std::function<bool()>& ready, double maxSeconds, const std::string& what) {
        for (long step = 0; step < static_cast<long>(maxSeconds * 60) && !ready(); ++step) Engine::Get().Step(1.0 / 60);
        ASSERT_TRUE(ready()) << "waited " << maxSeconds << " s for " << what;
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* o = engine::FindByPath(path);
        return o && o->activeInHierarchy();
    }
    static bool InScene(const std::string& name) { return engine::SceneManager::GetActiveScene().name() == name; }
    int Coins() const { return SaveData::Instance().Coins; }
    int SavedCoins() const {
        std::ifstream in(dataDir / "SavedGame.json");
        const auto doc = engine::Json::parse(in, nullptr, false);
        return doc.is_object() ? doc["Coins"].get<int>() : -1;
    }
    static int PlayedCount(const std::string& suffix) {
        int n = 0;
        for (const auto& p : engine::AudioSource::Played()) n += p.ends_with(suffix);
        return n;
    }

    void DressUp(const Look& look) {
        auto tab = [&](const char* stem) {
            for (std::size_t i = 0; i < look.categories.size(); ++i)
                if (std::string(look.categories[i].stem) == stem) return static_cast<int>(i);
            return -1;
        };
        auto wear = [&](const char* stem) {
            const auto c = static_cast<std::size_t>(tab(stem));
            int position = 1;
            while (content::OfferAt(position, look.categories[c].items).isLocked) ++position;  // a free item
            Tap(look.scrollers[c] + "/Item" + std::to_string(position));
            Run(0.6);
        };
        wear("dress");
        Tap("CatagoryImage" + std::to_string(tab("hair")));
        wear("hair");
        Tap("MakeUpBtn");
        wear("bangles");
        Tap("CatagoryImage" + std::to_string(tab("necklace")));
        wear("necklace");
    }

    std::vector<Look> looks;
};

TEST_F(SoakTest, AHundredLooksInARowKeepTheCoinsRightAndMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    const int rounds = 20;
#else
    const int rounds = 100;
#endif
    int rewards = 0;
    // The run is played in three stretches: networks that always fill, that fill half the
    // time, and that never fill. Each stretch starts with a fresh ad manager (the next scene
    // brings one) whose networks fill that way.
    const engine::AdFill fills[] = {engine::AdFill::Fill, engine::AdFill::Flaky, engine::AdFill::NoFill};
    engine::LaunchOptions::adFill = fills[0];
    ASSERT_TRUE(Engine::Get().LoadSceneNow("MainMenu"));
    Frames(2);
    long expected = Coins();
    long residentAfterFirst = 0;

    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int stretch = round * 3 / rounds;
        if (round > 0 && stretch != (round - 1) * 3 / rounds) {
            engine::LaunchOptions::adFill = fills[stretch];
            if (MyAdsManager* ads = MyAdsManager::Instance()) engine::Destroy(&ads->gameObject());
            Frames(1);
        }
        Tap("Play(LookSelection)");
        RunUntil([] { return InScene("LookSelection") && SelectionLevel::Instance; }, 40, "the look selection");
        // Every reward of this round is counted as the ad manager announces it. A new stretch's
        // manager comes with the look selection, so the counting starts here.
        engine::ListenerId counting = 0;
        if (MyAdsManager* ads = MyAdsManager::Instance())
            counting = ads->onRewardedVideoAdCompletedEvent.AddListener([&rewards] { ++rewards; });
        Run(1);
        // The free-coins advert: it pays 2000 when a network fills and the advert plays out.
        Tap("GetRewardedCoins");
        Run(0.2);
        if (Shown("videoNotAvalible")) Tap("CloseVideoNotAvalible");
        RunUntil([] { return !Shown("videoNotAvalible"); }, 10, "the advert");
        Run(8);

        // Buy the next locked look as soon as the coins allow.
        const Look& look = looks[static_cast<std::size_t>(round % 4)];
        const Look* play = &looks[0];
        ItemInfo& card = *SelectionLevel::Instance->itemInfo[static_cast<std::size_t>(look.card)];
        if (card.isLocked && Coins() >= card.requiredCoins) {
            expected -= card.requiredCoins;
            Tap("itemInfo" + std::to_string(look.card));
        }
        if (!card.isLocked) play = &look;
        if (Shown("notEnoughPanel")) Tap("CloseNotEnoughPanel");
        const bool battle = round % 5 != 4;

        Tap("itemInfo" + std::to_string(play->card));
        RunUntil([&] { return InScene(play->scene) && Shown("LetsStartBtn"); }, 60, "the versus panel");
        Tap("LetsStartBtn");
        Run(2.5);
        DressUp(*play);
        const int wins = PlayedCount("winSFX");
        Tap(battle ? "Submit" : "SheIsReady");
        RunUntil([] { return Shown("LevelComplete"); }, 90, "the level-complete panel");
        Run(1);
        const int factor = play->card + 1;
        expected += battle ? (PlayedCount("winSFX") > wins ? 2000 : 500) * factor : 2000 * factor;
        if (MyAdsManager* ads = MyAdsManager::Instance()) ads->onRewardedVideoAdCompletedEvent.RemoveListener(counting);

        Tap("Play(MainMenu)");
        RunUntil([] { return InScene("MainMenu"); }, 60, "the main menu");
        Run(0.5);

        ASSERT_EQ(Coins(), expected + 2000L * rewards);
        ASSERT_EQ(SavedCoins(), Coins());
        if (round == 0) residentAfterFirst = ResidentKilobytes();
    }
    const long residentAtEnd = ResidentKilobytes();
    std::printf("[ soak ] %d rounds, %d rewards paid, %d coins; resident %ld kB after the first, %ld kB at the end\n",
                rounds, rewards, Coins(), residentAfterFirst, residentAtEnd);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // Flat: a few megabytes of slack for the allocator and the capped log. (The sanitizers
    // keep freed memory aside on purpose, so there the figure says nothing.)
    EXPECT_LT(residentAtEnd - residentAfterFirst, 8 * 1024);
#endif
    std::ifstream in(dataDir / "SavedGame.json");
    EXPECT_TRUE(engine::Json::parse(in, nullptr, false).is_object());
}

}  // namespace
