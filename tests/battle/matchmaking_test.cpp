// The opponent search, the start of the studio and the hand-over to judging.
#include <regex>

#include "core/reading_settings.h"

#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "studio/look_scene_fixture.h"
#include "support/scripted_ad_clients.h"

namespace {

using looktest::LookSceneTest;
using looktest::Near;

// One sighting during the search: seconds since the start time given to WatchSearch, the id shown
// and the name of the sprite beside it in that same frame.
struct Flick {
    double time;
    std::string id;
    std::string picture;
};

class Matchmaking : public LookSceneTest<IndianLehngaLook> {
protected:
    // Watches the versus panel frame by frame until the start button shows: one flick per
    // new id (each is cleared once seen, so a repeated id still counts).
    std::vector<Flick> WatchSearch(double startTime, double* buttonTime) {
        std::vector<Flick> flicks;
        auto& o = opponent();
        // The limit of 360 frames lets a search that never shows the button end in a failed
        // expectation instead of a hang.
        for (int frame = 0; frame < 60 * 6 && !o.LetsStartBtn->activeSelf(); ++frame) {
            if (!o.IdTextvspanel->text.empty()) {
                flicks.push_back({engine::Time::time - startTime, o.IdTextvspanel->text, o.botImagevspanel->sprite.name});
                // Kept because the label is emptied on the next line, so after the watch the last
                // id can no longer be read there.
                lastId = o.IdTextvspanel->text;
                o.IdTextvspanel->text.clear();
            }
            Frames(1);
        }
        // Also filled in when the frame limit ended the watch, so a time alone does not prove that
        // the button appeared. Callers that don't need it pass nullptr.
        if (buttonTime) *buttonTime = engine::Time::time - startTime;
        return flicks;
    }
    std::string lastId;
};

TEST_F(Matchmaking, FlicksOneToTwentyFourTimesATenthApartAfterOneSecond) {
    LoadLook();
    // The look started in the frame that has just run.
    const double start = engine::Time::time;
    double buttonTime = 0.0;
    const auto flicks = WatchSearch(start, &buttonTime);
    // A fatal check, since front() and back() below need at least one flick. The times checked add
    // up: with ten flicks the last comes at 1.0 + 9 * 0.1 = 1.9 seconds and the button at 2.8.
    ASSERT_GE(flicks.size(), 10u);
    ASSERT_LE(flicks.size(), 24u);
    EXPECT_NEAR(flicks.front().time, 1.0, 1e-6);
    for (std::size_t i = 1; i < flicks.size(); ++i) EXPECT_NEAR(flicks[i].time - flicks[i - 1].time, 0.1, 1e-6);
    EXPECT_NEAR(buttonTime - flicks.back().time, 0.9, 1e-6);
    // Together with the 999999 check this allows ids from 100000 to 999998, so an id has six
    // digits and no leading zero.
    const std::regex sixDigits("[1-9][0-9]{5}");
    for (const auto& f : flicks) {
        EXPECT_TRUE(std::regex_match(f.id, sixDigits)) << f.id;
        EXPECT_NE(f.id, "999999");
        EXPECT_EQ(f.picture.rfind("bot", 0), 0u) << f.picture;
    }
}

TEST_F(Matchmaking, OverManySeedsTheCountStaysWithinItsBoundsAndIsMostlySmall) {
    LoadLook();
    Run(4.0);  // the search of the start is over
    // Indexed by the number of flicks, 0 to 24. The two fatal checks in the loop come before
    // ++counts[n] and keep the index inside the vector.
    std::vector<int> counts(25, 0);
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        engine::Random::InitState(seed);
        // WatchSearch stops as soon as it sees the button active, so without this each search
        // after the first would report no flicks.
        opponent().LetsStartBtn->SetActive(false);
        look().StartRoutine(look().battle.FindOponent());
        const auto n = WatchSearch(0.0, nullptr).size();
        ASSERT_GE(n, 10u) << "seed " << seed;
        ASSERT_LE(n, 24u) << "seed " << seed;
        ++counts[n];
    }
    int small = 0, large = 0;
    for (int n = 11; n <= 15; ++n) small += counts[n];
    for (int n = 21; n <= 24; ++n) large += counts[n];
    // Of 300 searches, more than half must have 11 to 15 flicks and fewer than 15, one in twenty,
    // may have 21 to 24. The seeds are fixed, so the tallies repeat from run to run.
    EXPECT_GT(counts[10], 0);
    EXPECT_GT(small, 150);
    EXPECT_LT(large, 15);
}

TEST_F(Matchmaking, TheLastPictureAndIdGoToTheVersusAnimationAndTheStage) {
    LoadLook();
    auto& o = opponent();
    Run(4.0);
    ASSERT_TRUE(o.LetsStartBtn->activeSelf());
    EXPECT_EQ(o.botImageInAnim->sprite, o.botImagevspanel->sprite);
    EXPECT_EQ(o.BotIdTextAnim->text, o.IdTextvspanel->text);
    EXPECT_FALSE(o.BotIdTextAnim->text.empty());
    // Submit is what copies the picture to the judging stage; the two animation fields checked
    // before it are filled by the search alone.
    look().Submit();
    EXPECT_EQ(o.BotInJudge->sprite, o.botImagevspanel->sprite);
}

TEST_F(Matchmaking, TheSameSeedFindsTheSameOpponent) {
    std::vector<std::string> found;
    for (int run = 0; run < 2; ++run) {
        // Seeded before LoadLook because the search begins with the load; seeding afterwards could
        // leave some draws to the earlier state.
        engine::Random::InitState(42);
        LoadLook();
        Run(4.0);
        found.push_back(opponent().BotIdTextAnim->text + "/" + opponent().botImageInAnim->sprite.name);
    }
    EXPECT_EQ(found[0], found[1]);
}

TEST_F(Matchmaking, WithReduceMotionTheSearchShowsHerOnceWhenFoundAtTheSameMoment) {
    struct Seen {
        std::size_t flicks;
        double lastFlick, button;
        std::string found;
    };
    std::vector<Seen> seen;
    for (bool still : {false, true}) {
        // Set before the load, since the search that starts there has to see it. Both passes use
        // seed 42, so they can be compared draw for draw.
        ReadingSettings::SetReduceMotion(still);
        engine::Random::InitState(42);
        LoadLook();
        double button = 0.0;
        const auto flicks = WatchSearch(engine::Time::time, &button);
        ASSERT_FALSE(flicks.empty());
        seen.push_back({flicks.size(), flicks.back().time, button, lastId + "/" + opponent().botImageInAnim->sprite.name});
    }
    EXPECT_GE(seen[0].flicks, 10u);
    EXPECT_EQ(seen[1].flicks, 1u) << "no flicks, one showing";
    // If the last flick comes at 1.9 seconds, the still search shows her at 2.0, and the button
    // comes at 2.8 in both.
    EXPECT_NEAR(seen[1].lastFlick, seen[0].lastFlick + 0.1, 1e-6) << "shown as the last flick's wait ends";
    EXPECT_NEAR(seen[1].button, seen[0].button, 1e-6);
    EXPECT_EQ(seen[1].found, seen[0].found);
}

TEST_F(Matchmaking, LetsGoSwitchesThePanelsOnRealTimeEvenWhenTimeStandsStill) {
    LoadLook();
    auto& o = opponent();
    // Hidden first, so that the panel seen active at the end can only have been opened by LetsGo.
    o.GamePanel->SetActive(false);
    engine::Time::timeScale = 0.0f;
    look().LetsGo();
    // The waits add up to 0.09, 0.11, 0.21, 2.01 and 2.07 seconds after LetsGo. Each change is
    // thus caught between two checks: the compare panel closes by 0.11, the animation is on by
    // 0.21 and the game panel opens between 2.01 and 2.07.
    Run(0.09);
    EXPECT_TRUE(o.comparePanel->activeSelf());
    Run(0.02);
    EXPECT_FALSE(o.comparePanel->activeSelf());
    EXPECT_FALSE(look().battle.VsAnim->enabled());
    Run(0.1);
    EXPECT_TRUE(look().battle.VsAnim->enabled());
    Run(1.8);
    EXPECT_FALSE(o.GamePanel->activeSelf());
    Run(0.06);
    EXPECT_TRUE(o.GamePanel->activeSelf());
    // The time scale is static and would otherwise stay at zero for later tests. The checks above
    // are non-fatal, so this line is reached even when one fails.
    engine::Time::timeScale = 1.0f;
}

TEST_F(Matchmaking, SubmitSetsTheStageBeforeAnyRound) {
    testsupport::ScriptedAdServices services(true);
    testsupport::AddScriptedAdManager();
    LoadLook();
    const int levels = SaveData::Instance().LevelsUnlocked;
    // Both are switched on so that the loop below really sees Submit hide them.
    ui().unEquip->SetActive(true);
    ui().sheIsReady->SetActive(true);
    look().Submit();
    EXPECT_EQ(services.networkA()->interstitial->shows, 1);
    EXPECT_EQ(LayerNamed("BgImage").sprite.name, "judging-backdrop");
    for (auto* hidden : {&ui().CoinSlot, &ui().VideoSlot, &ui().aLLScrollers, &ui().sheIsReady, &ui().unEquip})
        EXPECT_FALSE((*hidden)->activeSelf());
    EXPECT_TRUE(opponent().JudgementPanel->activeSelf());
    EXPECT_TRUE(OpponentModel().activeSelf());
    // A scale of -1 on x mirrors the player's model, while its size stays the same.
    EXPECT_TRUE(Near(Model().transform.localScale, {-1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(SaveData::Instance().LevelsUnlocked, levels + 1);
    // Kept for the next save: the file still has the old count.
    EXPECT_EQ(SavedFile()["LevelsUnlocked"], levels);
    EXPECT_EQ(opponent().Comparetext->text, "");
    Run(0.5);
    EXPECT_TRUE(Near(Model().transform.localPosition, {-250.0f, -150.0f, 0.0f}));
    // Still empty half a second later, when the model has reached its place: the hand-over itself
    // writes no round text.
    EXPECT_EQ(opponent().Comparetext->text, "");
}

// No scripted ad manager is added here, so Submit has to open the judging panel without one and
// without logging a failure.
TEST_F(Matchmaking, SubmitWithoutAnAdManagerStillHandsOver) {
    LoadLook();
    look().Submit();
    EXPECT_TRUE(opponent().JudgementPanel->activeSelf());
    EXPECT_FALSE(Logged("failed"));
}

}  // namespace
