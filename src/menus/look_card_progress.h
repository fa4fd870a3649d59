#pragma once
// What each look card of the look selection says of the player's progress in its look: how
// many of its items are open ("23 / 64 items"), the battles won of those played and the best
// total score. The battles come from the record kept beside the save (PlayerExtras); the
// items from the look's lock lists in the progress, where a list the look has not filled yet
// counts its items as the look starts them.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/widgets/text.h"

class LookCardProgress : public engine::Behaviour {
public:
    // Per card, in card order.
    struct Card {
        std::string scene;
        engine::Ref<engine::Text> cardItems;
        engine::Ref<engine::Text> cardBattles;
    };
    std::vector<Card> cards;

    struct ItemCount {
        int open = 0;
        int all = 0;
    };
    // The items of the look of `scene` that are open now, and all of them.
    std::function<ItemCount(const std::string& scene)> countItems;

    static std::string ItemsText(ItemCount count);
    static std::string BattlesText(int won, int played, int best);

    void Show();

protected:
    void Start() override;
};
