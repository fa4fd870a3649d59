#pragma once
// The battle screen's references that every look has, in this order: the versus panel, the
// studio, the judging stage and their labels; then the images of the opponent's outfit, one
// per category (absent where she is never dressed), and the spare ones no category dresses.
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/widgets/text.h"

struct LookOpponent {
    engine::Ref<engine::GameObject> comparePanel;
    engine::Ref<engine::GameObject> GamePanel;
    engine::Ref<engine::GameObject> JudgementPanel;
    engine::Ref<engine::GameObject> LetsStartBtn;
    engine::Ref<engine::Image> botImagevspanel;
    engine::Ref<engine::Image> botImageInAnim;
    engine::Ref<engine::Image> BotInJudge;
    engine::Ref<engine::Text> IdTextvspanel;
    engine::Ref<engine::Text> BotIdTextAnim;
    engine::Ref<engine::Text> Comparetext;
    engine::Ref<engine::Text> playerVoteText;
    engine::Ref<engine::Text> oppoVoteText;
    // Optional: the "finding an opponent" line of the versus panel, hidden once she is found.
    engine::Ref<engine::GameObject> SearchText;
    // Entry c is the opponent's layer of category c, named as the category's row says.
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::Ref<engine::Image>> spareImages;
};
