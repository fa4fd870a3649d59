#pragma once
// Small utilities that act on the progress record or on a model.
#include "platform/widgets/sprite.h"

namespace engine {
class GameObject;
}

class Helper {
public:
    // Switches adverts off for good and saves.
    static void RemoveAds();
    // Dresses a model: every "_Body" material under `refObject` gets the texture.
    static void SetTextures(engine::GameObject& refObject, engine::Texture refTextures);
};
