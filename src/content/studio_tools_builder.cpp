#include "content/studio_tools_builder.h"

#include "content/content_builder.h"
#include "content/game_art.h"
#include "content/studio_tools_art.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/scroll_view.h"
#include "platform/input/press_hold.h"
#include "studio/item_info.h"

namespace content {
namespace {
constexpr float kToolX = 455.0f;
constexpr float kToolSize = 130.0f;
constexpr float kToolPitch = 145.0f;
constexpr float kToolTop = 520.0f;
constexpr glm::vec2 kSlotSize{980.0f, 440.0f};
constexpr float kSlotPitch = 455.0f;
constexpr float kSlotMargin = 15.0f;
// The list from under the title to over the message line: three slots and the top of a
// fourth, so that the list shows that it goes on.
constexpr float kListTop = 690.0f;
constexpr float kListBottom = -845.0f;
constexpr float kNoticeThumbnailScale = 0.11f;

// A small copy of the model on her backdrop, in the model's full-figure place.
OutfitThumbnail Thumbnail(engine::GameObject& parent, const std::string& name, glm::vec2 at, float scale,
                          const StudioToolsPlaces& places, const engine::Sprite& backdrop) {
    OutfitThumbnail t;
    engine::GameObject& root = Group(parent, name, at);
    root.transform.localScale = {scale, scale, 1.0f};
    t.root = &root;
    t.backdrop = &Picture(root, name + "Backdrop", {0.0f, 0.0f}, kCanvasSize, backdrop);
    // The model drawn where every picture of the look shows her, her depth turned into a scale.
    const glm::vec3 world = StudioTools::PhotoPlace();
    const float depth = engine::DepthFactor(world.z);
    engine::GameObject& model = Group(root, name + "Model", glm::vec2(world.x, world.y) * depth);
    model.transform.localScale = {depth, depth, 1.0f};
    int layer = 0;
    for (int i = 0; i < places.model.childCount(); ++i) {
        engine::GameObject& part = *places.model.GetChild(i);
        const auto* image = part.GetComponent<engine::Image>();
        if (!image) continue;
        const bool body = i == 0;
        auto& copy = Picture(model, name + (body ? "Body" : "Layer" + std::to_string(layer)), {part.transform.localPosition.x,
                             part.transform.localPosition.y}, image->size, image->sprite);
        copy.gameObject().SetActive(part.activeSelf());
        if (!body) {
            t.layers.push_back(&copy);
            ++layer;
        }
    }
    return t;
}

engine::Button& Tool(engine::GameObject& parent, const std::string& name, int row, StudioArt art,
                     std::function<void()> action, const engine::Object* owner) {
    return PressButton(parent, name, {kToolX, kToolTop - kToolPitch * static_cast<float>(row)}, {kToolSize, kToolSize},
                       StudioPic(art), std::move(action), owner);
}

engine::Button& SlotButton(engine::GameObject& slot, const std::string& name, glm::vec2 at, const std::string& caption,
                           bool clear, std::function<void()> action, const engine::Object* owner) {
    // Wide enough for the longest caption ("Rename", "नाम बदलें") inside the pill's border at
    // the largest text size.
    return CaptionOffEnds(PressButton(slot, name, at, {330.0f, 90.0f},
                                      StudioPic(clear ? StudioArt::SlotClearButton : StudioArt::SlotButton), std::move(action),
                                      owner, caption));
}

void BuildTryOnMarker(engine::GameObject& root, StudioTools& tools) {
    engine::GameObject& marker = Picture(root, "tryOnMarker", {190.0f, 470.0f}, {360.0f, 108.0f},
                                         StudioPic(StudioArt::TryOnTag)).gameObject();
    Label(marker, "TryOnText", {10.0f, 18.0f}, {300.0f, 50.0f}, "Trying on", 38).bold = true;
    engine::GameObject& price = Picture(marker, "tryOnCoinBadge", {30.0f, -28.0f}, {170.0f, 48.0f}, Pic(Art::PriceBadge)).gameObject();
    tools.tryOnPrice = &Label(price, "tryOnPrice", {18.0f, 0.0f}, {120.0f, 44.0f}, "", 30);
    tools.tryOnCoinBadge = &price;
    tools.tryOnVideoBadge = &Picture(marker, "tryOnVideoBadge", {30.0f, -28.0f}, {56.0f, 56.0f}, Pic(Art::VideoBadge)).gameObject();
    tools.tryOnMarker = &marker;
    // The item's name under the tag, on a backing of its own.
    engine::GameObject& nameTag = Picture(marker, "tryOnNameTag", {0.0f, -90.0f}, {440.0f, 60.0f}, Pic(Art::Dialog)).gameObject();
    tools.tryOnName = &Label(nameTag, "tryOnName", {0.0f, 0.0f}, {420.0f, 50.0f}, "", 30);
    marker.SetActive(false);
}

void BuildPhotoNotice(engine::GameObject& root, StudioTools& tools, const StudioToolsPlaces& places,
                      const engine::Sprite& backdrop) {
    // Over the strips, under the model's feet: what it tells of is her, whom it leaves in sight.
    engine::GameObject& notice = Picture(root, "photoNotice", {0.0f, -700.0f}, {1040.0f, 300.0f}, StudioPic(StudioArt::Notice)).gameObject();
    tools.photoThumbnail = Thumbnail(notice, "photoThumbnail", {-400.0f, 0.0f}, kNoticeThumbnailScale, places, backdrop);
    tools.photoNoticeText = &Label(notice, "photoNoticeText", {90.0f, 0.0f}, {810.0f, 250.0f}, "", 36);
    tools.photoNotice = &notice;
    notice.SetActive(false);
}

// Asked before a slot is cleared, over the whole wardrobe: the clearing choice in the warning
// colour, keeping it in the neutral one.
void BuildClearQuestion(engine::GameObject& panel, StudioTools& tools) {
    engine::GameObject& question = Screen(panel, "clearQuestion", Pic(Art::Dim)).gameObject();
    Picture(question, "ClearQuestionWindow", {0.0f, 0.0f}, {860.0f, 620.0f}, Pic(Art::Dialog));
    tools.clearQuestionText = &Label(question, "clearQuestionText", {0.0f, 150.0f}, {760.0f, 170.0f}, "", 48);
    tools.clearQuestionText->bold = true;
    Label(question, "ClearQuestionNote", {0.0f, 10.0f}, {760.0f, 110.0f}, "The outfit and its picture will be gone", 38);
    CaptionOffEnds(PressButton(question, "ConfirmClear", {-190.0f, -190.0f}, {320.0f, 120.0f}, Pic(Art::WarningButton),
                               [t = &tools] { t->ConfirmClear(); }, &tools, "Clear"));
    CaptionOffEnds(PressButton(question, "CancelClear", {190.0f, -190.0f}, {320.0f, 120.0f}, Pic(Art::CloseButton),
                               [t = &tools] { t->CancelClear(); }, &tools, "Keep"));
    tools.clearQuestion = &question;
    question.SetActive(false);
}

void BuildWardrobe(engine::GameObject& root, StudioTools& tools, const StudioToolsPlaces& places,
                   const engine::Sprite& backdrop) {
    // Over the whole screen and paint all over: nothing under it is drawn while it is open.
    engine::GameObject& panel = Screen(root, "wardrobePanel", StudioPic(StudioArt::WardrobePanel)).gameObject();
    tools.wardrobePanel = &panel;
    Label(panel, "WardrobeTitle", {0.0f, 752.0f}, {700.0f, 90.0f}, "Wardrobe", 64).bold = true;
    PressButton(panel, "CloseWardrobe", {430.0f, 752.0f}, {110.0f, 110.0f}, StudioPic(StudioArt::Close),
                [t = &tools] { t->CloseWardrobe(); }, &tools);
    tools.wardrobeMessage = &Label(panel, "wardrobeMessage", {0.0f, -878.0f}, {980.0f, 60.0f}, "", 36);
    // One slot a row, the rest a drag away: a slot wide enough for its thumbnail at full
    // height beside its name and four buttons in type a phone reads, in either language at
    // every text size.
    engine::GameObject& listObject = Group(panel, "OutfitList", {0.0f, (kListTop + kListBottom) * 0.5f});
    auto& list = listObject.AddComponent<engine::ScrollView>();
    list.size = {kSlotSize.x, kListTop - kListBottom};
    list.horizontal = false;
    engine::GameObject& content = Group(listObject, "OutfitListContent", {0.0f, list.size.y * 0.5f - kSlotSize.y * 0.5f});
    list.content = &content;
    for (int i = 0; i < OutfitBook::kSlots; ++i) {
        const std::string field = "outfitSlots" + std::to_string(i) + ".";
        const glm::vec2 at{0.0f, -kSlotPitch * static_cast<float>(i)};
        engine::GameObject& slot = Picture(content, "OutfitSlot" + std::to_string(i), at, kSlotSize, StudioPic(StudioArt::OutfitSlot), true).gameObject();
        OutfitSlotUi ui;
        // The thumbnail as tall as the slot, the model in the middle of it as every picture
        // of the look shows her; under it a faint hanger that an empty slot shows.
        const float thumbnailHeight = kSlotSize.y - 2.0f * kSlotMargin;
        const glm::vec2 thumbnailAt{-kSlotSize.x * 0.5f + kSlotMargin + thumbnailHeight * kCanvasSize.x / kCanvasSize.y * 0.5f, 0.0f};
        Picture(slot, field + "emptyMark", thumbnailAt, {150.0f, 150.0f}, StudioPic(StudioArt::Wardrobe)).color.a = 0.3f;
        ui.thumbnail = Thumbnail(slot, field + "thumbnail", thumbnailAt, thumbnailHeight / kCanvasSize.y, places, backdrop);
        // Right of it, the name, the name field and two rows of buttons, each answering to a
        // finger's breadth without overlapping the next.
        ui.slotName = &Label(slot, field + "slotName", {135.0f, 180.0f}, {660.0f, 60.0f}, "Empty slot", 44);
        ui.slotName->color = engine::Color{0.35f, 0.1f, 0.3f, 1.0f};
        engine::Image& face = Picture(slot, field + "nameField", {20.0f, 95.0f}, {450.0f, 84.0f}, Pic(Art::CoinBar), true);
        auto& input = face.gameObject().AddComponent<engine::InputField>();
        input.size = face.size;
        input.characterLimit = 16;
        input.textComponent = &Label(face.gameObject(), field + "typedName", {0.0f, 0.0f}, {420.0f, 72.0f}, "", 40);
        input.placeholder = &Label(face.gameObject(), field + "namePlaceholder", {0.0f, 0.0f}, {420.0f, 72.0f}, "Type a name", 38);
        // The limit shows as the name is typed (as the profile's name field does), so that a
        // long name is not cut without a sign.
        engine::Text& count = Label(slot, field + "nameLength", {365.0f, 95.0f}, {200.0f, 64.0f}, "0 / 16", 38);
        count.alignment = engine::TextAnchor::Right;
        count.color = engine::Color{0.35f, 0.1f, 0.3f, 1.0f};
        input.characterCount = &count;
        ui.nameField = &input;
        StudioTools* t = &tools;
        ui.saveBtn = &SlotButton(slot, field + "saveBtn", {-30.0f, -40.0f}, "Save", false, [t, i] { t->SaveOutfit(i); }, &tools);
        ui.wearBtn = &SlotButton(slot, field + "wearBtn", {305.0f, -40.0f}, "Wear", false, [t, i] { t->WearOutfit(i); }, &tools);
        ui.renameBtn = &SlotButton(slot, field + "renameBtn", {-30.0f, -172.0f}, "Rename", false, [t, i] { t->RenameOutfit(i); }, &tools);
        ui.clearBtn = &SlotButton(slot, field + "clearBtn", {305.0f, -172.0f}, "Clear", true, [t, i] { t->AskClear(i); }, &tools);
        tools.outfitSlots.push_back(std::move(ui));
    }
    BuildClearQuestion(panel, tools);
    panel.SetActive(false);
}

// Every item button of the strips tells a long press from a tap.
void AddPressHolds(engine::GameObject& o) {
    if (o.GetComponent<ItemInfo>() && !o.GetComponent<engine::PressHold>()) o.AddComponent<engine::PressHold>();
    for (int i = 0; i < o.childCount(); ++i) AddPressHolds(*o.GetChild(i));
}
}  // namespace

StudioTools& BuildStudioTools(const StudioToolsPlaces& places) {
    engine::GameObject& holder = Group(places.root, "StudioTools");
    auto& tools = holder.AddComponent<StudioTools>();
    tools.look = &places.look;
    tools.model = &places.model;
    for (int i = 1; i < places.model.childCount(); ++i)
        if (auto* image = places.model.GetChild(i)->GetComponent<engine::Image>()) tools.modelLayers.push_back(image);
    StudioTools* t = &tools;
    Tool(places.controls, "TakePhoto", 0, StudioArt::Photo, [t] { t->TakePhoto(); }, &tools);
    Tool(places.controls, "Randomise", 1, StudioArt::Dice, [t] { t->Randomise(); }, &tools);
    Tool(places.controls, "OpenWardrobe", 2, StudioArt::Wardrobe, [t] { t->OpenWardrobe(); }, &tools);
    tools.undoBtn = &Tool(places.controls, "undoBtn", 3, StudioArt::Undo, [t] { t->Undo(); }, &tools);
    tools.redoBtn = &Tool(places.controls, "redoBtn", 4, StudioArt::Redo, [t] { t->Redo(); }, &tools);
    PressButton(places.levelComplete, "LevelCompletePhoto", {290.0f, 204.0f}, {120.0f, 120.0f}, StudioPic(StudioArt::Photo),
                [t] { t->TakePhoto(); }, &tools);
    AddPressHolds(places.controls);
    BuildTryOnMarker(places.root, tools);
    // The thumbnails start on the backdrop the scene starts with.
    engine::Sprite backdrop;
    if (auto* look = dynamic_cast<StudioLook*>(&places.look))
        for (const StudioCategory& c : look->StudioCategories())
            if (c.backdrop && c.layer) backdrop = c.layer->sprite;
    BuildWardrobe(places.root, tools, places, backdrop);
    BuildPhotoNotice(places.root, tools, places, backdrop);
    return tools;
}

}  // namespace content
