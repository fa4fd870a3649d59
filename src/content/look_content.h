#pragma once
// The content of one look scene as data: per category (in category-value order) the asset
// stem of its items and tab, the names of the fields its scroller and model layer fill, the
// opponent's image for it, how many items its strip holds and which tab it sits under.
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/ref.h"

namespace content {

// The dress-up tab holds the clothes, the make-up tab everything worn on the face, hands and
// as jewellery; the make-up tab opens on the bangles, so they lead its tabs.
enum class TabGroup { DressUp, MakeUp };

struct CategoryContent {
    const char* stem;
    const char* scroller;
    const char* modelImage;
    // The opponent record's image for the category; nullptr when she is never dressed in it.
    const char* opponentImage;
    int items;
    TabGroup group;
};

template <class Look>
struct LookContent {
    using OpponentImage = engine::Ref<engine::Image> Look::Opponent::*;
    // An image of the opponent record that no category dresses, placed all the same so that
    // the record is complete.
    struct SpareOpponentImage {
        const char* name;
        const char* stem;
        OpponentImage image;
    };

    const char* sceneName;
    // The controller's object, named after its class.
    const char* controllerName;
    const char* art;
    std::vector<CategoryContent> categories;
    std::vector<SpareOpponentImage> spareOpponentImages = {};
};

// The names of every picture a look's content uses.
template <class Look>
std::vector<std::string> LookSpriteNames(const LookContent<Look>& look);

}  // namespace content
