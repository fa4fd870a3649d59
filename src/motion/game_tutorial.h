#pragma once
// A tutorial: a panel shows instruction messages one at a time; the scene calls
// ShowInstruction(n) when the player has done what message n asks, and the next message
// follows three seconds later.
#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

class GameTutorial : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Instruction;
    engine::Ref<engine::GameObject> MsgPanel;
    bool nextMsg = false;
    std::int32_t x = 0;  // the message now expected to be completed, counting from 1

    void ShowInstruction(int count);

protected:
    void Start() override;

private:
    engine::Routine NextMessage(int count);
    engine::GameObject& Message(int index) const;
};
