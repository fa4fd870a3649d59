// The record of a look's battles that its card shows: counted when the verdict is known and
// kept in the extras file, never in the save file.
#include <gtest/gtest.h>

#include "core/player_extras.h"
#include "platform/engine/time.h"
#include "studio/look_scene_fixture.h"

namespace {

class LookRecordTest : public looktest::LookSceneTest<CasualLook> {
protected:
    void SetUp() override {
        LookSceneTest::SetUp();
        PlayerExtras::ResetShared();
    }
    void TearDown() override {
        PlayerExtras::ResetShared();
        LookSceneTest::TearDown();
    }
    // One battle to its end, against an opponent whose summed score is `opponentTotal`.
    void Battle(int opponentTotal) {
        LoadLook();
        const double start = engine::Time::time;
        look().Submit();
        look().battle.opDressingRank = opponentTotal;
        look().battle.opMakeupRank = 0;
        look().battle.opJewelleryRank = 0;
        while (engine::Time::time < start + 19.3) Frames(1);
    }
};

TEST_F(LookRecordTest, AWinAndALossAreCountedWithTheBestScoreAndKeptBesideTheSave) {
    Battle(0);
    Battle(100);
    const std::string scene = looktest::SceneNameOf<CasualLook>();
    // The start ranks score the player 1 + 2 + 0.
    EXPECT_EQ(PlayerExtras::Shared().looks.Of(scene), (LookRecord{2, 1, 3}));
    EXPECT_FALSE(SavedFile().contains("looks"));
    PlayerExtras::ResetShared();
    EXPECT_EQ(PlayerExtras::Shared().looks.Of(scene), (LookRecord{2, 1, 3}));
}

}  // namespace
