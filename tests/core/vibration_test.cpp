/*
 * Checks that vibrations are recorded only while the saved switch is on, and that their lengths
 * grow from purchase to coin reward to win. The first calls rely on the record's creation values
 * having the switch on.
 */
#include "core/vibration.h"

#include <gtest/gtest.h>

#include "core/save_data.h"
#include "platform/engine/application.h"

namespace {

class VibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        SaveData::Instance().ResetToCreationValues();
    }
    void TearDown() override { engine::Application::Reset(); }
};

TEST_F(VibrationTest, EachMomentBuzzesOnlyWhileTheSwitchIsOnAWinLongestAPurchaseShortest) {
    EXPECT_TRUE(Vibrate(Buzz::Purchase));
    EXPECT_TRUE(Vibrate(Buzz::CoinReward));
    EXPECT_TRUE(Vibrate(Buzz::Win));
    const std::vector<int> felt = engine::Application::vibrations();
    ASSERT_EQ(felt.size(), 3u);
    EXPECT_LT(felt[0], felt[1]);
    EXPECT_LT(felt[1], felt[2]);
    SaveData::Instance().isVibration = false;
    for (Buzz b : {Buzz::Purchase, Buzz::CoinReward, Buzz::Win}) EXPECT_FALSE(Vibrate(b));
    // `felt` is a copy taken earlier, so equality shows the refused calls added nothing.
    EXPECT_EQ(engine::Application::vibrations(), felt);
}

}  // namespace
