/*
 * Two fields gate the steps: x holds the step that may be reported next, and nextMsg is up only
 * while a message waits for its report, so early, repeated or out-of-order reports change nothing.
 */
#include "motion/game_tutorial.h"

#include <string>

#include "platform/engine/time.h"

void GameTutorial::Start() {
    MsgPanel->SetActive(true);
    Message(0).SetActive(true);
    nextMsg = true;
    x = x + 1;
}

void GameTutorial::ShowInstruction(int count) {
    if (!nextMsg || count != x) return;
    x = count + 1;
    engine::Time::timeScale = 1.0f;
    MsgPanel->SetActive(false);
    Message(count - 1).SetActive(false);
    nextMsg = false;
    StartRoutine(NextMessage(count));
}

engine::Routine GameTutorial::NextMessage(int count) {
    co_await engine::Wait(3.0);
    // Steps count from 1, so count is also the index of the following message: with three
    // messages, step 1 brings up Message(1) and step 3 ends here.
    if (count == static_cast<int>(Instruction.size())) co_return;
    MsgPanel->SetActive(true);
    Message(count).SetActive(true);
    nextMsg = true;
}

engine::GameObject& GameTutorial::Message(int index) const {
    // A message list shorter than the steps the scene reports is a fault of the scene.
    if (index < 0 || index >= static_cast<int>(Instruction.size()))
        throw engine::MissingReference("GameTutorial has no message " + std::to_string(index) + " in Instruction");
    return *Instruction[static_cast<std::size_t>(index)];
}
