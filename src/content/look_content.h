#pragma once
// The content of one look scene as data: per category (in category-value order) the asset
// stem of its items and tab, how many items its strip holds and which tab it sits under.
// Everything else about a category (its fields and the names of their objects, whether it is
// worn at start or is the backdrop) is the look's own table row (studio/look_table.h).
#include <string>
#include <vector>

#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "studio/look_table.h"

namespace content {

// The dress-up tab holds the clothes, the make-up tab everything worn on the face, hands and
// as jewellery; the make-up tab opens on the bangles, so they lead its tabs.
enum class TabGroup { DressUp, MakeUp };

struct CategoryContent {
    const char* stem;
    int items;
    TabGroup group;
};

template <class Look>
struct LookContent {
    // An image of the opponent record that no category dresses, placed all the same so that
    // the record is complete.
    struct SpareOpponentImage {
        NamedField<typename Look::Opponent, engine::Ref<engine::Image>> image;
        const char* stem;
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
