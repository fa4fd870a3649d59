#pragma once
// What the judges scored in one battle, round by round: each side's items with their scores,
// the round's highest possible score, the votes shown, and the totals that decide. The
// judging fills it once, when it starts, and reads its verdict from it; the "Why?" sheet
// shows the same record, so what the player reads is what decided.
#include <array>
#include <string>
#include <vector>

#include "core/look_definition.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/sprite.h"
#include "studio/item_info.h"

// How a side that comes out ahead is marked, on the stage and on the sheet: by shape (the
// star) as well as by colour (the gold).
inline constexpr const char* kWinnerStar = "\xE2\x98\x85";
inline constexpr engine::Color kWinnerGold{1.0f, 0.82f, 0.3f, 1.0f};
// The "Why?" sheet sets each side's items out four to a row.
inline constexpr int kTilesPerRow = 4;

struct JudgedItem {
    std::string category;
    int categoryIndex = -1;
    engine::Sprite icon;  // empty when the picture is missing
    // Drawn as the picture's icon, as the item's button draws it (a backdrop is drawn whole).
    bool drawnAsIcon = false;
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

// The item at `position` of a category's strip, drawn as its button draws it, or its worn
// picture when the button has none.
inline void ShowItemAt(JudgedItem& item, const ItemButtons& items, const std::vector<engine::Sprite>& sprites, std::size_t position) {
    if (position < items.size() && items[position] && items[position]->itemIcon && items[position]->itemIcon->sprite) {
        item.icon = items[position]->itemIcon->sprite;
        item.drawnAsIcon = items[position]->itemIcon->showsIcon;
        return;
    }
    item.icon = position < sprites.size() ? sprites[position] : engine::Sprite();
    item.drawnAsIcon = false;
}

struct JudgingSheet {
    std::array<JudgedRound, kJudgingRounds> rounds;
    int playerTotal = 0;
    int opponentTotal = 0;
    // A tie goes to the player.
    bool PlayerWins() const { return !(playerTotal < opponentTotal); }
};
