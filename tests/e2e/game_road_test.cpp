// The whole road of a player, replayed headless through the program: main menu, look
// selection, a look scene with its opponent search, dressing, a battle or a finish without
// one, the coin payment and the way back, checked through the program's dumps and save file.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "content/look_art_layout.h"
#include "core/all_looks.h"
#include "game_run.h"
#include "support/engine_fixture.h"

namespace {

struct LookRoad {
    int card;
    std::string scene;
    std::string controller;
    std::span<const CategoryRow> categories;
    // The object name of each category's scroller.
    std::vector<std::string> scrollers;
};

// Every look, on the card of its place in AllLooks().
std::vector<LookRoad> Looks() {
    std::vector<LookRoad> roads;
    for (const LookDefinition* look : AllLooks()) {
        std::vector<std::string> scrollers;
        for (const CategoryRow& row : look->categories) scrollers.emplace_back(row.scroller);
        roads.push_back({static_cast<int>(roads.size()), std::string(look->scene), std::string(look->controller),
                         look->categories, scrollers});
    }
    return roads;
}

int TabOf(const LookRoad& road, const std::string& stem) {
    const auto& c = road.categories;
    return static_cast<int>(std::find_if(c.begin(), c.end(), [&](const auto& row) { return row.stem == stem; }) - c.begin());
}
std::string ScrollerOf(const LookRoad& road, const std::string& stem) {
    return road.scrollers[static_cast<std::size_t>(TabOf(road, stem))];
}

// From the main menu into the look on card `road.card`, up to the studio: the waits cover the
// loading bars, the interstitials (which hold the game) and the opponent search.
std::string ToStudio(const LookRoad& road) {
    return "wait 1\n"
           "tap Play(LookSelection)\n"
           "wait 7\n"
           "dump " + std::string("{folder}/selection.json") + "\n"
           "tap itemInfo" + std::to_string(road.card) + "\n"
           "wait 11\n"
           "wait 6\n"
           "dump {folder}/versus.json\n"
           "tap LetsStartBtn\n"
           "wait 2.5\n";
}

// The free item furthest along a category's strip (the highest rank a player gets without
// paying), or the second one.
std::string FreeItem(const LookRoad& road, const std::string& stem, bool best) {
    const int count = road.categories[static_cast<std::size_t>(TabOf(road, stem))].items;
    int position = 1;
    for (int i = 1; best && i < count; ++i)
        if (!content::OfferAt(i, count).isLocked) position = i;
    return ScrollerOf(road, stem) + "/Item" + std::to_string(position);
}

// A dress, a hair style, bangles and a necklace: the outfit is complete and the ready
// control shows.
std::string DressUp(const LookRoad& road, bool best = false) {
    std::string s;
    auto tap = [&s](const std::string& path) { s += "tap " + path + "\nwait 0.6\n"; };
    tap(FreeItem(road, "dress", best));
    tap("CatagoryImage" + std::to_string(TabOf(road, "hair")));
    tap(FreeItem(road, "hair", best));
    tap("MakeUp(0)");
    tap(FreeItem(road, "bangles", best));
    tap("CatagoryImage" + std::to_string(TabOf(road, "necklace")));
    tap(FreeItem(road, "necklace", best));
    return s + "dump {folder}/dressed.json\n";
}

std::string Fill(std::string script, const std::string& folder) {
    for (std::size_t at; (at = script.find("{folder}")) != std::string::npos;) script.replace(at, 8, folder);
    return script;
}

class GameRoadTest : public ::testing::Test {
protected:
    void SetUp() override { run.folder = testsupport::MakeTempFolder("dressup-road"); }
    void TearDown() override { std::filesystem::remove_all(run.folder); }

    void Play(const std::string& script, unsigned seed = 1) {
        run.Play(Fill(script, run.folder.string()), seed);
        ASSERT_EQ(run.exitCode, 0);
    }
    static std::string SceneOf(const engine::Json& dump) { return dump["scene"]["name"].get<std::string>(); }
    static bool Active(const engine::Json& dump, const std::string& path) {
        const engine::Json* o = e2e::Object(dump, path);
        return o && (*o)["active"].get<bool>();
    }
    static std::string TextOf(const engine::Json& dump, const std::string& path) {
        const engine::Json* o = e2e::Object(dump, path);
        return o ? (*o)["text"].get<std::string>() : std::string("<none>");
    }
    static bool Played(const engine::Json& dump, const std::string& source) {
        for (const auto& s : dump["sounds"])
            if (s.get<std::string>().ends_with(source)) return true;
        return false;
    }
    static int Coins(const engine::Json& dump) { return dump["SaveData"]["Coins"].get<int>(); }
    // Every card open, as a player who bought them all would have it.
    void AllLooksOpen() const {
        engine::Json save = {{"ModeProps", engine::Json::array()}};
        for (int i = 0; i < 4; ++i) save["ModeProps"].push_back({{"isLocked", false}});
        run.Save(save);
    }

    e2e::GameRun run;
};

TEST_F(GameRoadTest, EachLooksBattlePaysItsFactorAndTheLevelCompletePanelLeadsBackToTheMenu) {
    int wins = 0, losses = 0;
    for (const LookRoad& road : Looks()) {
        SCOPED_TRACE(road.scene);
        std::filesystem::remove_all(run.dataDir());
        AllLooksOpen();
        // The odd looks dressed in their best free items, the even ones in plain ones.
        Play(ToStudio(road) + DressUp(road, road.card % 2 == 1) +
             "tap Submit\n"
             "wait 26\n"
             "dump {folder}/complete.json\n"
             "tap Play(MainMenu)\n"
             "wait 12\n"
             "dump {folder}/back.json\n");
        EXPECT_EQ(SceneOf(run.Dump("selection")), "LookSelection");
        const engine::Json versus = run.Dump("versus");
        EXPECT_EQ(SceneOf(versus), road.scene);
        EXPECT_EQ(versus["GameManager"]["selectedLevel"], road.card);
        EXPECT_TRUE(Active(versus, "comparePanel/LetsStartBtn"));
        EXPECT_TRUE(Active(run.Dump("dressed"), "sheIsReady/Submit"));

        const engine::Json complete = run.Dump("complete");
        EXPECT_EQ(SceneOf(complete), road.scene);
        EXPECT_TRUE(Active(complete, road.controller + "/LevelComplete"));
        const int factor = road.card + 1;
        const bool won = Played(complete, "winSFX");
        EXPECT_NE(won, Played(complete, "LoseSFX"));
        const int expected = 2000 + (won ? 2000 : 500) * factor;
        (won ? wins : losses) += 1;
        EXPECT_EQ(Coins(complete), expected);
        EXPECT_EQ(TextOf(complete, "CoinSlot/TotalCoins"), std::to_string(expected));
        EXPECT_EQ(complete["SaveData"]["LevelsUnlocked"], 2);

        const engine::Json back = run.Dump("back");
        EXPECT_EQ(SceneOf(back), "MainMenu");
        const engine::Json file = run.SaveFile();
        EXPECT_EQ(file["Coins"], expected);
        EXPECT_EQ(file["LevelsUnlocked"], 2);
        for (const auto& line : back["log"]) EXPECT_NE(line["level"], "error") << line["text"];
    }
    // Both ends of the judging were played.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
}

TEST_F(GameRoadTest, AFinishWithoutABattlePaysTwoThousandAndTheNextButtonLeadsToTheSelection) {
    const LookRoad road = Looks()[0];
    Play(ToStudio(road) + DressUp(road) +
         "tap SheIsReady\n"
         "wait 12\n"
         "dump {folder}/complete.json\n"
         "tap Play(LookSelection)\n"
         "wait 12\n"
         "dump {folder}/back.json\n");
    const engine::Json complete = run.Dump("complete");
    EXPECT_TRUE(Active(complete, "CasualLook/LevelComplete"));
    EXPECT_FALSE(Active(complete, "OpponentMover"));
    EXPECT_EQ(Coins(complete), 4000);
    EXPECT_EQ(TextOf(complete, "CoinSlot/TotalCoins"), "4000");
    const engine::Json back = run.Dump("back");
    EXPECT_EQ(SceneOf(back), "LookSelection");
    EXPECT_EQ(TextOf(back, "totalCoins"), "4000");
    EXPECT_EQ(run.SaveFile()["Coins"], 4000);
}

TEST_F(GameRoadTest, TheSelectionSellsALookForCoinsAndAnAdvertPaysTwoThousand) {
    Play("wait 1\n"
         "tap Play(LookSelection)\n"
         "wait 8\n"
         "tap itemInfo3\n"
         "dump {folder}/short.json\n"
         "tap CloseNotEnoughPanel\n"
         "tap GetRewardedCoins\n"
         "wait 8\n"
         "dump {folder}/rewarded.json\n"
         "tap itemInfo2\n"
         "dump {folder}/bought.json\n"
         "tap itemInfo2\n"
         "wait 12\n"
         "dump {folder}/lehnga.json\n");
    const engine::Json shortOfCoins = run.Dump("short");
    EXPECT_TRUE(Active(shortOfCoins, "notEnoughPanel"));
    EXPECT_EQ(Coins(shortOfCoins), 2000);
    const engine::Json rewarded = run.Dump("rewarded");
    EXPECT_EQ(Coins(rewarded), 4000);
    EXPECT_EQ(TextOf(rewarded, "totalCoins"), "4000");
    const engine::Json bought = run.Dump("bought");
    EXPECT_EQ(Coins(bought), 1000);
    EXPECT_FALSE(Active(bought, "itemInfo2/LockIcon"));
    EXPECT_FALSE(bought["SaveData"]["ModeProps"][2]["isLocked"].get<bool>());
    const engine::Json lehnga = run.Dump("lehnga");
    EXPECT_EQ(SceneOf(lehnga), "IndianLehngaLook");
    EXPECT_EQ(lehnga["GameManager"]["selectedLevel"], 2);
    EXPECT_EQ(TextOf(lehnga, "CoinSlot/TotalCoins"), "1000");
    EXPECT_EQ(run.SaveFile()["Coins"], 1000);
}

}  // namespace
