/*
 * Checks a tutorial that shows its messages one at a time on a shared panel. ShowInstruction
 * reports that the player has done a step: it hides the current message at once and brings up the
 * next one three seconds later. Steps count only in order and only while their message is showing.
 * The tests read the screen through Shown, which turns the visible objects into a short text.
 */
#include "motion/game_tutorial.h"

#include "motion_fixture.h"

namespace {
using engine::Time;

class GameTutorialTest : public MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        auto& root = Object("Tutorial");
        panel = &root.AddChild("MsgPanel");
        panel->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            messages.push_back(&root.AddChild("Instruction" + std::to_string(i)));
            messages.back()->SetActive(false);
        }
        tutorial = &Configured<GameTutorial>(root, [this](GameTutorial& t) {
            t.MsgPanel = panel;
            for (auto* m : messages) t.Instruction.emplace_back(m);
        });
        Frames(1);
    }

    // Which messages are on screen, and whether the panel is.
    std::string Shown() const {
        // Gives "panel 1" when the panel and message 1 are up, and "-" when nothing is. Two
        // messages showing together would both be listed, so an overlap cannot go unnoticed.
        std::string s = panel->activeSelf() ? "panel" : "-";
        for (std::size_t i = 0; i < messages.size(); ++i)
            if (messages[i]->activeSelf()) s.append(" ").append(std::to_string(i));
        return s;
    }

    engine::GameObject* panel = nullptr;
    std::vector<engine::GameObject*> messages;
    GameTutorial* tutorial = nullptr;
};

TEST_F(GameTutorialTest, StartShowsTheFirstMessage) {
    EXPECT_EQ(Shown(), "panel 0");
    EXPECT_EQ(tutorial->x, 1);
    EXPECT_TRUE(tutorial->nextMsg);
}

TEST_F(GameTutorialTest, MessagesFollowInOrderThreeSecondsAfterEachStep) {
    std::vector<std::string> seen{Shown()};
    // Looks three times per step: at once, just before the three seconds are over, and when they
    // are. The last step leaves all three blank, as no message follows it.
    const auto step = [&](int count) {
        tutorial->ShowInstruction(count);
        seen.push_back(Shown());
        Run(2.9);
        seen.push_back(Shown());
        Run(0.1);
        seen.push_back(Shown());
    };
    step(1);
    step(2);
    step(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"panel 0", "-", "-", "panel 1", "-", "-", "panel 2", "-", "-", "-"}));
}

TEST_F(GameTutorialTest, AStepOutOfTurnIsIgnored) {
    tutorial->ShowInstruction(2);
    EXPECT_EQ(Shown(), "panel 0");
    tutorial->ShowInstruction(1);
    // During the wait message 0 is gone and message 1 has not come, so this early call must be
    // neither obeyed nor remembered.
    tutorial->ShowInstruction(2);  // message 2 is not on screen yet
    Run(3.0);
    EXPECT_EQ(Shown(), "panel 1");
    EXPECT_EQ(tutorial->x, 2);
}

TEST_F(GameTutorialTest, AStepPutsTheTimeScaleBackToOne) {
    Time::timeScale = 0.0f;
    tutorial->ShowInstruction(1);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(GameTutorialTest, HidingTheTutorialDuringTheWaitShowsNoMoreMessages) {
    tutorial->ShowInstruction(1);
    tutorial->gameObject().SetActive(false);
    // Hiding ends the wait, and showing the object again neither resumes it nor starts from the
    // first message. Four seconds is enough for a surviving wait to show itself.
    tutorial->gameObject().SetActive(true);
    Run(4.0);
    EXPECT_EQ(Shown(), "-");
    EXPECT_FALSE(tutorial->nextMsg);
}

TEST_F(GameTutorialTest, AShortMessageListIsReportedNotCrashedOn) {
    auto& obj = Object("Empty");
    // The panel is set but the message list stays empty, so the start has no message 0 to show and
    // must log that instead of reading past the end.
    Configured<GameTutorial>(obj, [this](GameTutorial& t) { t.MsgPanel = panel; });
    Frames(1);
    EXPECT_TRUE(Logged("GameTutorial has no message 0"));
}

}  // namespace
