#pragma once
// What the studio's own tools (undo and redo, the dice, saved outfits, trying on, photos) need
// from a look-scene controller: a view of each category and the put-on step that a tap on an
// unlocked item runs. The controller offers it; the tools never reach into its table.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/widgets/sprite.h"
#include "studio/item_info.h"

struct StudioCategory {
    // The model layer's object name: the key of the category in saved outfits.
    std::string key;
    const ItemButtons* items = nullptr;
    const std::vector<engine::Sprite>* sprites = nullptr;
    // The model's layer that shows what is worn of this category.
    engine::Ref<engine::Image> layer;
    // Set by a put-on; none for a category that is not ranked.
    std::int32_t* rank = nullptr;
    // Other layers a put-on of this category hides and shows (a look's rules).
    std::vector<engine::Ref<engine::Image>> hidesOnPutOn;
    std::vector<engine::Ref<engine::Image>> showsOnPutOn;
    bool backdrop = false;

    int itemCount() const { return items ? static_cast<int>(items->size()) : 0; }
    // Whether the item at `position` can be worn now: there, unlocked and with a picture.
    bool Wearable(int position) const;
    bool Locked(int position) const;
    const engine::Sprite* SpriteAt(int position) const;
    // The position of the item whose picture the layer shows, or -1.
    int WornPosition() const;
};

class StudioLook {
public:
    virtual ~StudioLook() = default;
    // The look's name (its controller's class): the key of its outfits.
    virtual std::string StudioLookName() const = 0;
    // Entry i is the category of value i; made on first use and kept.
    virtual const std::vector<StudioCategory>& StudioCategories() = 0;
    // Puts on the item as a tap on an unlocked item does (rank, readiness, the look's rules,
    // the ready control, the particle effect, the layer). The item must be wearable.
    virtual void PutOnItem(int category, int position) = 0;
    // After the tools changed what is worn: the click sound, the buttons and the coins.
    virtual void AfterStudioChange() = 0;
    // The current item strip's highlight and badges shown again for what is worn, silently.
    virtual void ShowWornItems() = 0;
    // The objects a photo shows: the model and her backdrop.
    virtual std::vector<engine::Ref<engine::GameObject>> PhotoSubjects() = 0;
};
