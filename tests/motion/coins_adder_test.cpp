/*
 * Checks the counter that pays a coin reward in small steps while its label counts up. A test sets
 * an amount and raises `addNow`; the component notices the flag during a frame and pays into the
 * save record step by step, writing the file only once the count has ended. The stored total and
 * the label's total are separate numbers, and several tests here depend on them differing for a
 * while. Steps are timed in real seconds, so stopped game time does not hold them back.
 */
#include "motion/coins_adder.h"

#include <filesystem>

#include "core/reading_settings.h"
#include "motion_fixture.h"
#include "platform/audio/audio.h"
#include "platform/engine/application.h"
#include "platform/widgets/text.h"

namespace {
using engine::Time;

class CoinsAdderTest : public MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        // Must come before the component starts, or it would load progress from disk first.
        GameManager::Instance().Initialized = true;  // the run's progress is already loaded
        auto& root = Object("Coins");
        label = &root.AddChild("coins").AddComponent<engine::Text>();
        sound = &root.AddChild("coinSound").AddComponent<engine::AudioSource>();
        anim = &root.AddChild("coinsAnim");
        anim->SetActive(false);
        adder = &root.AddComponent<CoinsAdder>();
        adder->coins = label;
        adder->coinSound = sound;
        adder->coinsAnim = anim;
        Frames(1);  // Start shows the stored total
    }

    // The label's text after every frame until the count is over (at most `seconds`).
    std::vector<std::string> Count(int amount, double seconds = 5.0) {
        adder->addCoins = amount;
        adder->addNow = true;
        // Begins with the label before the count and then adds a text only when it changes, so a
        // count that pays nothing yields just the one entry. The loop runs the whole time given,
        // 300 frames for the default five seconds.
        std::vector<std::string> shown{label->text};
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
            Frames(1);
            if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
        }
        return shown;
    }

    std::filesystem::path SavePath() const { return dataDir / "SavedGame.json"; }

    engine::Text* label = nullptr;
    engine::AudioSource* sound = nullptr;
    engine::GameObject* anim = nullptr;
    CoinsAdder* adder = nullptr;
};

TEST_F(CoinsAdderTest, StartShowsTheStoredTotal) { EXPECT_EQ(label->text, "2000"); }

TEST_F(CoinsAdderTest, StartLoadsProgressWhenTheRunHasNotYet) {
    SaveData::Instance().Coins = 777;
    NVO_SaveLoad::SaveProgress();
    // The file holds 777 and memory holds 1, so the label can read 777 only if the file was
    // loaded.
    SaveData::Instance().Coins = 1;
    GameManager::Instance().Initialized = false;
    auto& obj = Object("Other");
    auto& other = obj.AddComponent<CoinsAdder>();
    other.coins = &obj.AddComponent<engine::Text>();
    Frames(1);
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_EQ(other.coins->text, "777");
}

TEST_F(CoinsAdderTest, APaidRewardBuzzesOnceWhileThePlayersVibrationIsOn) {
    // A reference to the live list, so the size is read afresh after each count.
    const auto& buzzes = engine::Application::vibrations();
    Count(300);
    EXPECT_EQ(buzzes.size(), 1u) << "once for the whole count, not a step at a time";
    SaveData::Instance().isVibration = false;
    Count(300);
    Count(0);
    EXPECT_EQ(buzzes.size(), 1u);
    SaveData::Instance().isVibration = true;
    Count(0);
    EXPECT_EQ(buzzes.size(), 1u) << "nothing paid, nothing felt";
}

// `doItrations` is the number of steps asked for; the steps really taken can be fewer or one more.
struct StepCase {
    const char* name;
    int addCoins;
    int doItrations;
    std::vector<std::string> shown;  // the label after each step, from the stored 2000
};

// Builds the expected labels: Steps(2000, 200, 10, 5) gives 2000, 2200 and so on up to 4000, then
// 4005. A `rest` of 0 adds no last entry.
std::vector<std::string> Steps(int from, int per, int count, int rest = 0) {
    std::vector<std::string> out{std::to_string(from)};
    for (int i = 1; i <= count; ++i) out.push_back(std::to_string(from + per * i));
    if (rest != 0) out.push_back(std::to_string(from + per * count + rest));
    return out;
}

// The amount is split by whole division. 2005 over 10 steps is 200 a step with 5 left for an extra
// one; 7 over 10 would be 0 a step, so single coins are paid in 7 steps. Zero steps must not
// divide by zero and also goes coin by coin.
const StepCase kSteps[] = {
    {"TenStepsOf200", 2000, 10, Steps(2000, 200, 10)},
    {"TenStepsThenTheRest", 2005, 10, Steps(2000, 200, 10, 5)},
    {"OneCoinPerStepBelowTheStepCount", 7, 10, Steps(2000, 1, 7)},
    {"Nothing", 0, 10, Steps(2000, 0, 0)},
    {"ZeroStepsGoesCoinByCoin", 3, 0, Steps(2000, 1, 3)},
};

class CoinsStepTest : public CoinsAdderTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CoinsStepTest, PaysTheAmountInItsSteps) {
    adder->doItrations = GetParam().doItrations;
    EXPECT_EQ(Count(GetParam().addCoins), GetParam().shown);
    EXPECT_EQ(SaveData::Instance().Coins, 2000 + GetParam().addCoins);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(sound->isPlaying());
    // The sound is started once for the count, not once per step, and has stopped by the end.
    EXPECT_EQ(sound->playCount(), 1);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Amounts, CoinsStepTest, ::testing::ValuesIn(kSteps),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(CoinsAdderTest, StepsRunOnRealTimeAndSaveAtTheEnd) {
    Time::timeScale = 0.0f;
    adder->addCoins = 100;
    adder->addNow = true;
    Frames(1);
    EXPECT_TRUE(anim->activeSelf());
    EXPECT_EQ(label->text, "2010");  // the first step comes at once
    // A step pays 100 / 10 = 10 coins every tenth of a second, the first at time 0. By 0.85
    // seconds nine steps are in, 2090; the tenth comes at 0.9 and the save at 1.0.
    Run(0.85);
    EXPECT_EQ(label->text, "2090");
    Run(0.05);
    EXPECT_EQ(label->text, "2100");
    EXPECT_FALSE(std::filesystem::exists(SavePath()));  // the last step has its wait too
    Run(0.1);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(anim->activeSelf());
    NVO_SaveLoad::ResetFilePath();
    // Memory is cleared first, so the 2100 read back can only have come from the file.
    SaveData::Instance().Coins = 0;
    NVO_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, 2100);
}

TEST_F(CoinsAdderTest, TwoOverlappingCountsEachPayTheirOwnAmount) {
    adder->addCoins = 100;
    adder->addNow = true;
    Run(0.45);  // five steps of 10 are in
    // Changing the amount must not touch the count already running. It has paid 50 and still owes
    // 50, which together with the new 50 ends at 2150.
    adder->addCoins = 50;
    adder->addNow = true;
    Frames(1);
    // The second count restarted the shown total from the stored one, then took its step.
    EXPECT_EQ(adder->totalCoins, 2050 + 5);
    Run(2.0);
    EXPECT_EQ(SaveData::Instance().Coins, 2150);
}

TEST_F(CoinsAdderTest, ResetClearsTheShownTotalAndTheAmount) {
    adder->totalCoins = 40;
    adder->addCoins = 9;
    adder->resetNow = true;
    Frames(1);
    EXPECT_EQ(adder->totalCoins, 0);
    EXPECT_EQ(adder->addCoins, 0);
}

TEST_F(CoinsAdderTest, HidingTheCounterStopsTheCountWithoutSaving) {
    adder->addCoins = 100;
    adder->addNow = true;
    // Steps fall at 0, 0.1 and 0.2 seconds, so three payments of 10 are in. They stay in memory,
    // but the save belongs to the end of the count and is never reached.
    Run(0.3);
    adder->gameObject().SetActive(false);
    Run(2.0);
    EXPECT_EQ(SaveData::Instance().Coins, 2030);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(CoinsAdderTest, WorksWithoutLabelSoundOrAnimation) {
    // The three display parts are optional; the payment has to go through without them.
    adder->coins = nullptr;
    adder->coinSound = nullptr;
    adder->coinsAnim = nullptr;
    adder->addCoins = 20;
    adder->addNow = true;
    Run(2.0);
    EXPECT_EQ(SaveData::Instance().Coins, 2020);
    EXPECT_FALSE(Logged("failed"));
}

TEST_F(CoinsAdderTest, ATotalNearTheLimitStopsAtTheLimit) {
    SaveData::Instance().Coins = 2147483000;
    // Only 647 of the 2000 coins fit below the largest int, and the rest is dropped.
    Count(2000);
    EXPECT_EQ(SaveData::Instance().Coins, 2147483647);
}

TEST_F(CoinsAdderTest, WithReduceMotionTheTotalShowsAtOnceAndThePaymentKeepsItsSteps) {
    ReadingSettings::SetReduceMotion(true);
    adder->addCoins = 500;
    adder->addNow = true;
    Frames(1);
    EXPECT_EQ(label->text, "2500");
    EXPECT_FALSE(anim->activeSelf()) << "no sparkle";
    // After one frame a single step of 500 / 10 = 50 has been paid, so the record is at 2050 while
    // the label already shows the final total.
    EXPECT_LT(SaveData::Instance().Coins, 2500) << "paid step by step, as with motion";
    Run(2.0);
    EXPECT_EQ(SaveData::Instance().Coins, 2500);
    EXPECT_EQ(label->text, "2500");
}

}  // namespace
