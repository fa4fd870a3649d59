#pragma once
// Where each kind of item sits on a model and in which order the layers are drawn (earlier
// below later), for the player's model and the opponent's alike; and the offer of every
// item button: free, bought with coins or unlocked by an advert, and its price.
#include <string>

#include <glm/glm.hpp>

namespace content {

struct BodyPart {
    const char* stem;
    int drawOrder;
    glm::vec2 at;
    glm::vec2 size;
};
// The part for an item stem ("dress", "hair", ...); an unknown stem sits over the whole model.
const BodyPart& BodyPartOf(const std::string& stem);
inline constexpr glm::vec2 kModelSize{560.0f, 1300.0f};

struct ItemOffer {
    bool isLocked;
    bool videoUnlock;
    bool coinsUnlock;
    int requiredCoins;
};
inline constexpr int kLowestPrice = 100;
inline constexpr int kHighestPrice = 3000;
// The first item of a category is free; after it free, coin and advert items alternate, the
// prices rising along the strip from 100 to 3000 coins.
ItemOffer OfferAt(int position, int itemCount);

}  // namespace content
