#pragma once
// The studio's own tools over a look scene: a photo of the look, the dice, undo and redo,
// the wardrobe of six saved outfits, and trying a locked item on by holding it. They work on
// the look through StudioLook and change only what the model wears: never the locks, the
// coins or the readiness flags (the dice and a saved outfit put items on through the tap's
// put-on step, which sets ranks and flags as a tap does).
//
// Every change to what is worn, whoever made it (a tap, a take-off, the dice, an outfit put
// back), is one step of the visit's history: the tools compare the model with what they
// last saw once a frame.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/widgets/button.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/photo.h"
#include "platform/engine/ref.h"
#include "platform/widgets/text.h"
#include "studio/outfit_book.h"
#include "studio/studio_look.h"
#include "studio/wear_history.h"

// A small copy of the model on her backdrop, painted from an outfit.
struct OutfitThumbnail {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> backdrop;
    // Entry i copies the model's layer StudioTools::modelLayers[i].
    std::vector<engine::Ref<engine::Image>> layers;
};

struct OutfitSlotUi {
    engine::Ref<engine::Text> slotName;
    engine::Ref<engine::InputField> nameField;
    OutfitThumbnail thumbnail;
    engine::Ref<engine::Button> saveBtn;
    engine::Ref<engine::Button> wearBtn;
    engine::Ref<engine::Button> renameBtn;
    engine::Ref<engine::Button> clearBtn;
};

class StudioTools : public engine::Behaviour {
public:
    static constexpr float kNoticeSeconds = 3.0f;
    static constexpr int kThumbnailWidth = 216;
    static constexpr int kThumbnailHeight = 384;
    // Where the model stands in every picture of a look (the studio's photo, the result
    // panel's, the outfits' thumbnails), wherever she stands on screen: full figure, in the
    // middle, in front of her backdrop.
    static glm::vec3 PhotoPlace() { return {0.0f, -175.0f, 60.0f}; }

    // The look-scene controller; it is a StudioLook.
    engine::Ref<engine::Behaviour> look;
    // The model's own layers in drawing order, which the thumbnails copy.
    std::vector<engine::Ref<engine::Image>> modelLayers;
    // The player's model, who stands in the photo's frame for every picture of the look.
    engine::Ref<engine::GameObject> model;

    engine::Ref<engine::Button> undoBtn;
    engine::Ref<engine::Button> redoBtn;

    engine::Ref<engine::GameObject> wardrobePanel;
    std::vector<OutfitSlotUi> outfitSlots;
    // What putting an outfit back skipped, or what was saved.
    engine::Ref<engine::Text> wardrobeMessage;
    // The question asked before an outfit is cleared, over the wardrobe.
    engine::Ref<engine::GameObject> clearQuestion;
    engine::Ref<engine::Text> clearQuestionText;

    engine::Ref<engine::GameObject> photoNotice;
    engine::Ref<engine::Text> photoNoticeText;
    OutfitThumbnail photoThumbnail;

    engine::Ref<engine::GameObject> tryOnMarker;
    engine::Ref<engine::GameObject> tryOnCoinBadge;
    engine::Ref<engine::Text> tryOnPrice;
    // The item's name on the try-on tag.
    engine::Ref<engine::Text> tryOnName;
    engine::Ref<engine::GameObject> tryOnVideoBadge;

    // Buttons call these.
    void TakePhoto();
    void Randomise();
    void Undo();
    void Redo();
    void OpenWardrobe();
    void CloseWardrobe();
    void SaveOutfit(int slot);
    void WearOutfit(int slot);
    void RenameOutfit(int slot);
    // A slot's Clear asks first; only the question's Clear clears it.
    void AskClear(int slot);
    void ConfirmClear();
    void CancelClear();
    void ClearOutfit(int slot);
    // A hold on a locked item, and its release.
    void TryOn(int category, int position);
    void EndTryOn();

    bool tryingOn() const { return beforeTryOn_.has_value(); }
    const WearHistory& history() const { return history_; }

protected:
    void Update() override;

private:
    StudioLook* Look() const;
    // Records a step when what is worn changed since the tools last saw it.
    void WatchOutfit();
    void Seen();
    void PutBack(const WornOutfit* outfit);
    void ShowUndoRedo();
    void ShowSlot(int slot);
    void ShowSlots();
    void Paint(OutfitThumbnail& thumbnail, const WornOutfit& outfit);
    WornOutfit OutfitOf(const SavedOutfit& saved);
    SavedOutfit OutfitNow(const std::string& name);
    void AttachTryOn();
    void ShowNotice(const std::string& text, bool withThumbnail);
    // A picture of the look with the model in the photo's frame; she is back where she was
    // before anything is drawn again.
    engine::FileResult TakePicture(engine::PhotoRequest request);
    bool ValidSlot(int slot) const { return slot >= 0 && slot < OutfitBook::kSlots; }

    WearHistory history_;
    WornOutfit seen_;
    bool hasSeen_ = false;
    std::optional<WornOutfit> beforeTryOn_;
    bool tryOnAttached_ = false;
    int noticeShows_ = 0;
    int undoRedoShown_ = -1;
    int askedClear_ = -1;
};
