#pragma once
// What the judges scored in one battle, round by round: each side's items with their scores,
// the round's highest possible score, the votes shown, and the totals that decide. The
// judging fills it once, when it starts, and reads its verdict from it; the "Why?" sheet
// shows the same record, so what the player reads is what decided.
#include <array>
#include <string>
#include <vector>

#include "core/look_definition.h"
#include "platform/widgets/sprite.h"
#include "studio/item_info.h"

struct JudgedItem {
    std::string category;
    engine::Sprite icon;  // empty when the picture is missing
    int score = 0;
};

struct JudgedRound {
    std::string name;
    int roundTotal = 0;
    int playerScore = 0;
    int opponentScore = 0;
    int playerVotes = 0;
    int opponentVotes = 0;
    std::vector<JudgedItem> player;
    std::vector<JudgedItem> opponent;
};

// The icon of the item at `position` of a category's strip: its button's picture, or the worn
// picture when the button has none.
inline engine::Sprite ItemIconAt(const ItemButtons& items, const std::vector<engine::Sprite>& sprites, std::size_t position) {
    if (position < items.size() && items[position] && items[position]->itemIcon && items[position]->itemIcon->sprite)
        return items[position]->itemIcon->sprite;
    return position < sprites.size() ? sprites[position] : engine::Sprite();
}

struct JudgingSheet {
    std::array<JudgedRound, kJudgingRounds> rounds;
    int playerTotal = 0;
    int opponentTotal = 0;
    // A tie goes to the player.
    bool PlayerWins() const { return !(playerTotal < opponentTotal); }
};
