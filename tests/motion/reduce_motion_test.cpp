// With reduce motion the decorative motion stands still, while every step keeps its moment.
#include "core/reading_settings.h"
#include "motion/scale_ping_pong.h"
#include "motion/ui_animations_manager.h"
#include "motion_fixture.h"

namespace {

class ReduceMotionTest : public MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        // Switched on after the base SetUp has reset the save data and run state, and before a
        // test adds its component.
        ReadingSettings::SetReduceMotion(true);
    }
};

TEST_F(ReduceMotionTest, APulseStandsStillAtItsOwnSize) {
    auto& obj = Object("Badge");
    obj.AddComponent<ScalePingPong>();
    // Six looks 0.2 s apart cover 1.2 s. An ordinary pulse is near its smallest at 0.35 s, so some
    // of them would catch it.
    for (int i = 0; i < 6; ++i) {
        Run(0.2);
        EXPECT_THAT(obj.transform.localScale, NearVec(glm::vec3(1.0f)));
    }
}

TEST_F(ReduceMotionTest, ElementsComeInAtTheirSizeAtTheSameMoments) {
    auto& panel = Object("Panel");
    std::vector<engine::GameObject*> items;
    Configured<UIAnimationsManager>(panel, [&](UIAnimationsManager& m) {
        for (int i = 0; i < 2; ++i) {
            items.push_back(&panel.AddChild("scaleAbleItems" + std::to_string(i)));
            m.scaleAbleItems.emplace_back(items.back());
        }
    });
    // The first element shows at once at full size instead of growing from zero; the second still
    // waits its 0.3 s.
    EXPECT_TRUE(items[0]->activeSelf());
    EXPECT_EQ(items[0]->transform.localScale, glm::vec3(1.0f));
    EXPECT_FALSE(items[1]->activeSelf());
    Run(0.3);
    EXPECT_TRUE(items[1]->activeSelf());
    EXPECT_EQ(items[1]->transform.localScale, glm::vec3(1.0f));
}

}  // namespace
