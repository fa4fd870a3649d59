// Every game scene comes to rest once its entrance is over: nothing it shows changes but
// ambient motion (the pulsing buttons), so the window draws nothing while the player thinks.
#include <gtest/gtest.h>

#include "game_content_fixture.h"
#include "platform/engine/drawn_state.h"

namespace {

class ScenesAtRestTest : public contenttest::GameContentTest {};

TEST_F(ScenesAtRestTest, AfterItsEntranceEachSceneChangesNothingButAmbientMotion) {
    for (const std::string& name : contenttest::GameSceneNames()) {
        SCOPED_TRACE(name);
        Start(name);
        // The entrance animations, and in a look the opponent search, are over by then.
        Run(20.0);
        engine::DrawnState shown;
        shown.Look();
        for (int frame = 0; frame < 180; ++frame) {
            Frames(1);
            ASSERT_FALSE(shown.Look().drawn) << "frame " << frame;
        }
    }
}

}  // namespace
