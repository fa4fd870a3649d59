#pragma once
// Where each kind of item sits on a model and in which order the layers are drawn (earlier
// below later), for the player's model and the opponent's alike; and the offer of every
// item button: free, bought with coins or unlocked by an advert, and its price.
#include <string>

#include <glm/glm.hpp>

#include "content/look_layout_data.h"

namespace content {

struct BodyPart {
    const char* stem;
    int drawOrder;
    glm::vec2 at;
    glm::vec2 size;
};
// The part for an item stem ("dress", "hair", ...); an unknown stem sits over the whole model.
// Positions and sizes are in model units, which kModelUnits turns into the model's own.
const BodyPart& BodyPartOf(const std::string& stem);
// Both come from the looks' data file, src/core/looks/looks.json, which the art tools read too.
inline constexpr glm::vec2 kModelSize{look_layout_data::kModelWidth, look_layout_data::kModelHeight};
inline constexpr float kModelUnits = 1.07f;

// Where the models' parent stands. The models' stands (full figure at z 200, close-up at
// z -1000, judging at z 0) are set by the look scenes in the parent's coordinates. Set back
// by 400 and at this size, the full figure stands whole between the top banner and the tabs
// (feet and shoes in sight), the close-up draws four times as large with the face in the
// same place, two models on the judging stage keep apart, and a model slid off the stage to
// x 1500 is out of sight.
inline constexpr glm::vec3 kModelsAt{0.0f, 126.0f, 400.0f};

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
