// The visit's history of what the model wears: steps, the limit of 50, redo after undo.
#include <gtest/gtest.h>

#include "studio/wear_history.h"

namespace {

// One layer whose name and number both depend on n, so outfits of different steps never compare
// equal.
WornOutfit Wearing(int n) { return {WornLayer{"dress-" + std::to_string(n), true, n}}; }

TEST(WearHistoryTest, UndoAndRedoWalkTheStepsAndANewStepForgetsTheRedo) {
    WearHistory history;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Undo(), nullptr);
    history.Record(Wearing(0), Wearing(0));  // no change, no step
    EXPECT_FALSE(history.CanUndo());
    for (int n = 1; n <= 3; ++n) history.Record(Wearing(n - 1), Wearing(n));
    // Undo returns the outfit from before the step: after 0 to 1, 1 to 2 and 2 to 3, it gives 2,
    // then 1.
    EXPECT_EQ(*history.Undo(), Wearing(2));
    EXPECT_EQ(*history.Undo(), Wearing(1));
    EXPECT_TRUE(history.CanRedo());
    EXPECT_EQ(*history.Redo(), Wearing(2));
    // The step from 2 to 3 was still open to redo; recording 2 to 9 discards it.
    history.Record(Wearing(2), Wearing(9));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(*history.Undo(), Wearing(2));
    EXPECT_EQ(*history.Undo(), Wearing(1));
    EXPECT_EQ(*history.Undo(), Wearing(0));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(*history.Redo(), Wearing(1));
}

TEST(WearHistoryTest, KeepsTheLastFiftySteps) {
    WearHistory history;
    for (int n = 1; n <= 80; ++n) history.Record(Wearing(n - 1), Wearing(n));
    EXPECT_EQ(history.size(), WearHistory::kMostSteps);
    const WornOutfit* last = nullptr;
    int undone = 0;
    while (history.CanUndo()) {
        last = history.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, 50);
    // Steps 31 to 80 remain, and the oldest of them began from outfit 30.
    EXPECT_EQ(*last, Wearing(30));
    history.Clear();
    EXPECT_FALSE(history.CanUndo() || history.CanRedo());
}

}  // namespace
