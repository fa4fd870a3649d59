/*
 * Runs the studio's side tools on the current look: history, dice, photos, saved outfits and
 * trying on. Once a frame Update compares the model with seen_ and records a difference as a step.
 * Undo, redo, the dice, wearing and trying on call WatchOutfit first, so an unrecorded tap becomes
 * its own step; PutBack and EndTryOn call Seen afterwards, so their own changes leave none. While
 * beforeTryOn_ holds an outfit, watching stops and undo, redo, dice and wearing are refused. Saved
 * outfits live in the shared OutfitBook, which the slot methods edit in place and then write out.
 */
#include "studio/studio_tools.h"

#include "core/item_colours.h"
#include "core/item_details.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "platform/engine/application.h"
#include "platform/files/file_ops.h"
#include "platform/files/log.h"
#include "platform/widgets/photo.h"
#include "platform/input/press_hold.h"
#include "platform/input/shortcut_keys.h"
#include "studio/outfit_dice.h"
#include "studio/outfit_file.h"

namespace {
constexpr float kDimmed = 0.35f;

// The second a photo is taken in, as its name gives it: "20261223-211530".
std::string PhotoStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The format gives 15 characters and a closing null for a four-digit year, so 32 leaves room.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// "IndianLehngaLook-20261223-211530.png" in Pictures/ of the data folder; the n-th photo in
// the same second gets "-n" (from 2 on).
std::string PhotoName(const std::string& look, const std::string& stamp, int n) {
    return look + "-" + stamp + (n > 1 ? "-" + std::to_string(n) : std::string()) + ".png";
}

// "dressImage" reads as "dress", "neckLaceImage" as "neckLace".
std::string CategoryTitle(const std::string& key) {
    const std::string suffix = "Image";
    // The suffix goes only when something stays before it: a key that is just "Image" comes back
    // whole.
    if (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
        return key.substr(0, key.size() - suffix.size());
    return key;
}

// An item as the player reads it: its name, or its category and number where it has none.
std::string ItemTitle(const StudioCategory& category, int position) {
    const engine::Sprite* picture = category.SpriteAt(position);
    const std::string_view name = picture ? ItemDetails::NameOf(picture->name) : std::string_view();
    // Positions count from 0 and the player's numbers from 1: position 2 of "dressImage" without a
    // name reads "dress 3". A missing picture takes the same path.
    return name.empty() ? CategoryTitle(category.key) + " " + std::to_string(position + 1) : std::string(name);
}

void Dim(const engine::Ref<engine::Button>& button, bool usable) {
    if (!button) return;
    button->interactable = usable;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->color.a = usable ? 1.0f : kDimmed;
}
}  // namespace

// Null comes back both for an unset reference and for a behaviour that is not a StudioLook, so
// callers need a single test.
StudioLook* StudioTools::Look() const { return look ? dynamic_cast<StudioLook*>(look.get()) : nullptr; }

void StudioTools::Update() {
    StudioLook* studio = Look();
    if (!studio) return;
    if (!tryOnAttached_) AttachTryOn();
    if (!tryingOn()) WatchOutfit();
    // The undo button's state gates both shortcuts, redo as well: where the button is not active
    // and enabled, the keys do nothing.
    const bool keys = undoBtn && undoBtn->isActiveAndEnabled();
    if (keys && engine::Shortcuts::Pressed(engine::Shortcut::Undo)) Undo();
    if (keys && engine::Shortcuts::Pressed(engine::Shortcut::Redo)) Redo();
    ShowUndoRedo();
}

void StudioTools::WatchOutfit() {
    StudioLook* studio = Look();
    if (!studio) return;
    // An unchanged model ends here, so a fresh capture is made only on the first call or after a
    // change.
    if (hasSeen_ && WearsNow(studio->StudioCategories(), seen_)) return;
    WornOutfit now = CaptureOutfit(studio->StudioCategories());
    // The first capture is only a baseline: with nothing seen before, there is no earlier outfit
    // to step back to.
    if (hasSeen_) history_.Record(seen_, now);
    seen_ = std::move(now);
    hasSeen_ = true;
}

// Takes the present outfit as known without recording it. Without this after an undo, the next
// WatchOutfit would find a difference and record the undo itself as a new step.
void StudioTools::Seen() {
    if (StudioLook* studio = Look()) seen_ = CaptureOutfit(studio->StudioCategories());
    hasSeen_ = true;
}

// shown packs both states in two bits, 1 for undo and 2 for redo: 3 lights both, and 0, which
// trying on forces, dims both. undoRedoShown_ starts at -1, a value the bits cannot make, so the
// first call sets the buttons.
void StudioTools::ShowUndoRedo() {
    // Once a frame: the buttons are touched only when what they show changes.
    const int shown = (history_.CanUndo() && !tryingOn() ? 1 : 0) | (history_.CanRedo() && !tryingOn() ? 2 : 0);
    if (shown == undoRedoShown_) return;
    undoRedoShown_ = shown;
    Dim(undoBtn, shown & 1);
    Dim(redoBtn, shown & 2);
}

// ---------------------------------------------------------------- undo, redo, dice

void StudioTools::PutBack(const WornOutfit* outfit) {
    StudioLook* studio = Look();
    // The history's answer is passed straight in; a null one leaves the model and seen_ as they
    // are.
    if (!outfit || !studio) return;
    RestoreOutfit(studio->StudioCategories(), *outfit);
    studio->AfterStudioChange();
    Seen();
    ShowUndoRedo();
}

void StudioTools::Undo() {
    if (tryingOn()) return;
    // A button press can come before Update has seen the latest tap. Recording it first makes that
    // tap the step that is undone.
    WatchOutfit();
    PutBack(history_.Undo());
}

void StudioTools::Redo() {
    if (tryingOn()) return;
    WatchOutfit();
    PutBack(history_.Redo());
}

void StudioTools::Randomise() {
    StudioLook* studio = Look();
    if (!studio || tryingOn()) return;
    // The two WatchOutfit calls stand around the dice: this one records a pending tap on its own,
    // the next records whatever the dice changed as one step, so a single undo brings back the
    // outfit from before the throw.
    WatchOutfit();
    DressAtRandom(*studio);
    WatchOutfit();
    ShowUndoRedo();
}

// ---------------------------------------------------------------- photo

void StudioTools::TakePhoto() {
    StudioLook* studio = Look();
    if (!studio) return;
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(engine::Application::persistentDataPath()) / "Pictures";
    // The folder's result is the loop's starting value: if the folder cannot be made, the loop
    // does not run, and the name built just below serves the warning.
    engine::FileResult taken = engine::MakeFolder(folder.string());
    const std::string stamp = PhotoStamp();
    std::string fileName = PhotoName(studio->StudioLookName(), stamp, 1);
    std::string path = (folder / fileName).string();
    // A new photo never replaces a file: a name that is taken, even while the photo is
    // written, is passed over for the next.
    constexpr int kMostInOneSecond = 1000000;
    for (int n = 1; taken && n <= kMostInOneSecond; ++n) {
        fileName = PhotoName(studio->StudioLookName(), stamp, n);
        path = (folder / fileName).string();
        std::error_code ec;
        // symlink_status looks at the link itself, so a link whose target is gone also counts as a
        // taken name. With the plain name and "-2" already there, n passes 1 and 2 and the photo
        // tries "-3".
        if (fs::exists(fs::symlink_status(path, ec))) continue;
        engine::PhotoRequest request{studio->PhotoSubjects(), path};
        request.replaces = false;
        taken = TakePicture(request);
        if (taken.code != EEXIST) break;
    }
    if (!taken) {
        engine::Log::Warning("Photo not saved to " + path + ": " + taken.reason);
        ShowNotice("The photo could not be saved", false);
        return;
    }
    engine::Log::Info("Photo saved --> " + path);
    Paint(photoThumbnail, CaptureOutfit(studio->StudioCategories()));
    // Where the player cannot reach the data folder (a browser), the photo is handed to them
    // at once. The file's name on a line of its own: broken anywhere inside, it reads as two.
    switch (engine::Application::OfferFile(path, "image/png")) {
        case engine::FileOffer::Shared: ShowNotice("Photo shared\n" + fileName, true); break;
        case engine::FileOffer::Downloaded: ShowNotice("Photo downloaded\n" + fileName, true); break;
        case engine::FileOffer::Kept: ShowNotice("Photo saved in Pictures/\n" + fileName, true); break;
    }
}

engine::FileResult StudioTools::TakePicture(engine::PhotoRequest request) {
    // With no model set, the scene is photographed as it stands.
    if (!model) return engine::Photo::Take(request);
    // On screen she may stand aside for the strips, lean into a close-up, or have walked off
    // the judging stage after a loss: in the picture she always stands in its frame.
    // Back where she was however the camera ends.
    struct Posed {
        engine::Transform& pose;
        // Members are initialised in the order they are declared, so pose is bound before these
        // copies read it, and they hold the values from before the three changes below.
        const glm::vec3 position = pose.localPosition, angles = pose.localEulerAngles, scale = pose.localScale;
        ~Posed() {
            pose.localPosition = position;
            pose.localEulerAngles = angles;
            pose.localScale = scale;
        }
    } posed{model->transform};
    posed.pose.localEulerAngles = glm::vec3(0.0f);
    posed.pose.localScale = glm::vec3(1.0f);
    posed.pose.SetPosition(PhotoPlace());
    // The result is made before posed is destroyed, so the camera is done when the destructor puts
    // the old pose back.
    return engine::Photo::Take(request);
}

void StudioTools::ShowNotice(const std::string& text, bool withThumbnail) {
    if (!photoNotice) return;
    if (photoNoticeText) photoNoticeText->text = text;
    if (photoThumbnail.root) photoThumbnail.root->SetActive(withThumbnail);
    photoNotice->SetActive(true);
    // A later notice keeps its own full time.
    const int shows = ++noticeShows_;
    // Each call carries its own number. If a second notice comes 2 seconds after the first, the
    // first call finds 1 against 2 and does nothing, and the second hides the notice 3 seconds
    // after its own start.
    Invoke([this, shows] {
        if (shows == noticeShows_ && photoNotice) photoNotice->SetActive(false);
    }, kNoticeSeconds);
}

// ---------------------------------------------------------------- thumbnails

void StudioTools::Paint(OutfitThumbnail& thumbnail, const WornOutfit& outfit) {
    StudioLook* studio = Look();
    if (!studio) return;
    const auto& categories = studio->StudioCategories();
    // Outfit entries and categories share an index, so the outfit must be built from this look's
    // category list; the shorter of the two ends the loop.
    for (std::size_t c = 0; c < categories.size() && c < outfit.size(); ++c) {
        engine::Image* copy = nullptr;
        if (categories[c].backdrop) {
            copy = thumbnail.backdrop.get();
        } else {
            // The picture goes to the thumbnail layer with the same index as the model layer. A
            // category whose layer is not among modelLayers finds no copy and is passed over.
            for (std::size_t i = 0; i < modelLayers.size() && i < thumbnail.layers.size(); ++i)
                if (modelLayers[i] == categories[c].layer) copy = thumbnail.layers[i].get();
        }
        if (!copy) continue;
        copy->sprite = outfit[c].sprite;
        copy->gameObject().SetActive(outfit[c].shown && outfit[c].sprite);
    }
}

// Turns saved positions into something Paint can use, with one entry for each category so that the
// indexes agree. An unknown key changes nothing, and a position without a picture leaves its entry
// at the default. Look() is used unchecked, so call this only with a look present, as ShowSlot and
// WearOutfit do.
WornOutfit StudioTools::OutfitOf(const SavedOutfit& saved) {
    const auto& categories = Look()->StudioCategories();
    WornOutfit outfit(categories.size());
    for (std::size_t c = 0; c < categories.size(); ++c)
        for (const auto& [key, position] : saved.items)
            if (key == categories[c].key)
                if (const engine::Sprite* sprite = categories[c].SpriteAt(position)) outfit[c] = {*sprite, true, -1};
    return outfit;
}

SavedOutfit StudioTools::OutfitNow(const std::string& name) {
    SavedOutfit saved;
    saved.name = name;
    for (const StudioCategory& category : Look()->StudioCategories()) {
        // A hidden layer can still hold a sprite, and WornPosition would report it; this check
        // keeps a taken-off item out of the saved outfit.
        if (!category.layer || !category.layer->gameObject().activeSelf()) continue;
        if (const int position = category.WornPosition(); position >= 0) {
            saved.items.emplace_back(category.key, position);
            // The colour it is worn in goes with it.
            if (const std::string colour = ItemDetails::Split(category.layer->sprite.name).colour; !colour.empty())
                saved.colours[category.key] = colour;
        }
    }
    return saved;
}

// ---------------------------------------------------------------- wardrobe

void StudioTools::OpenWardrobe() {
    if (!wardrobePanel || !Look()) return;
    if (wardrobeMessage) wardrobeMessage->text = "";
    ShowSlots();
    wardrobePanel->SetActive(true);
}

void StudioTools::CloseWardrobe() {
    // A question left open would keep its slot in askedClear_, and a later ConfirmClear would
    // clear that slot.
    CancelClear();
    if (wardrobePanel) wardrobePanel->SetActive(false);
}

void StudioTools::ShowSlots() {
    for (int i = 0; i < static_cast<int>(outfitSlots.size()); ++i) ShowSlot(i);
}

void StudioTools::ShowSlot(int slot) {
    StudioLook* studio = Look();
    // The panel and the book have separate sizes and both are indexed below, so the slot must fit
    // both.
    if (!studio || slot < 0 || slot >= static_cast<int>(outfitSlots.size()) || !ValidSlot(slot)) return;
    OutfitSlotUi& ui = outfitSlots[static_cast<std::size_t>(slot)];
    const auto& saved = OutfitBook::Shared().Of(studio->StudioLookName())[static_cast<std::size_t>(slot)];
    if (ui.slotName) ui.slotName->text = saved ? saved->name : "Empty slot";
    if (ui.thumbnail.root) ui.thumbnail.root->SetActive(saved.has_value());
    // The picture is painted from the saved positions, not read from the thumbnail file that
    // SaveOutfit writes.
    if (saved) Paint(ui.thumbnail, OutfitOf(*saved));
    Dim(ui.wearBtn, saved.has_value());
    Dim(ui.renameBtn, saved.has_value());
    Dim(ui.clearBtn, saved.has_value());
}

void StudioTools::SaveOutfit(int slot) {
    StudioLook* studio = Look();
    if (!studio || !ValidSlot(slot) || slot >= static_cast<int>(outfitSlots.size())) return;
    const std::string lookName = studio->StudioLookName();
    // A reference into the shared book: assigning to it changes the entry that SaveShared then
    // writes out.
    auto& saved = OutfitBook::Shared().Of(lookName)[static_cast<std::size_t>(slot)];
    const auto& field = outfitSlots[static_cast<std::size_t>(slot)].nameField;
    std::string name = field ? field->text() : std::string();
    // With an empty field a filled slot keeps its name, and an unused slot 2 becomes "Outfit 3".
    // The old name is copied here, before saved is overwritten.
    if (name.empty()) name = saved ? saved->name : "Outfit " + std::to_string(slot + 1);
    saved = OutfitNow(OutfitBook::FitName(name));
    saved->thumbnail = OutfitFile::ThumbnailName(lookName, slot);
    const std::string thumbnail = OutfitFile::ThumbnailPath(lookName, slot);
    // A failed picture only logs a warning; the outfit itself is still kept and written.
    if (const engine::FileResult taken = TakePicture({studio->PhotoSubjects(), thumbnail, kThumbnailWidth, kThumbnailHeight});
        !taken)
        engine::Log::Warning("Outfit thumbnail not saved to " + thumbnail + ": " + taken.reason);
    OutfitBook::SaveShared();
    engine::Log::Info("Outfit '" + saved->name + "' saved in slot " + std::to_string(slot + 1));
    if (wardrobeMessage) wardrobeMessage->text = "Saved '" + saved->name + "'";
    if (field) field->SetText("");
    ShowSlot(slot);
}

void StudioTools::WearOutfit(int slot) {
    StudioLook* studio = Look();
    if (!studio || !ValidSlot(slot) || tryingOn()) return;
    const auto& saved = OutfitBook::Shared().Of(studio->StudioLookName())[static_cast<std::size_t>(slot)];
    if (!saved) return;
    // Called here and again after the put-ons, so a pending tap stays a step of its own and the
    // whole outfit becomes one more, however many items it changes.
    WatchOutfit();
    const auto& categories = studio->StudioCategories();
    // What the outfit leaves off comes off first; what it wears then goes on in category
    // order, each through the put-on step with the look's rules.
    std::vector<int> wear(categories.size(), -1);
    std::vector<std::string> skipped;
    for (const auto& [key, position] : saved->items) {
        bool known = false;
        for (std::size_t c = 0; c < categories.size(); ++c) {
            if (categories[c].key != key) continue;
            known = true;
            // An item that cannot be worn is skipped and named in the message. In a strip of 5,
            // position 4 would be reported as locked and position 5 as not in this look.
            if (categories[c].Wearable(position)) wear[c] = position;
            else skipped.push_back(ItemTitle(categories[c], position) +
                                   (position < categories[c].itemCount() ? " (locked)" : " (not in this look)"));
        }
        if (!known) skipped.push_back(CategoryTitle(key) + " (not in this look)");
    }
    // Only categories that the outfit does not name are taken off. One that it names but that was
    // skipped above keeps what is worn there now, and a backdrop is not hidden here.
    for (std::size_t c = 0; c < categories.size(); ++c)
        if (wear[c] < 0 && !categories[c].backdrop && categories[c].layer &&
            std::none_of(saved->items.begin(), saved->items.end(), [&](const auto& i) { return i.first == categories[c].key; }))
            categories[c].layer->gameObject().SetActive(false);
    for (std::size_t c = 0; c < categories.size(); ++c) {
        if (wear[c] < 0) continue;
        // In the colour it was saved in.
        const auto colour = saved->colours.find(categories[c].key);
        // wear[c] was set only after Wearable accepted the position, so SpriteAt gives a picture
        // to dereference and PutOnItem's own condition is met.
        ItemColours::Choose(*categories[c].SpriteAt(wear[c]), colour == saved->colours.end() ? std::string() : colour->second);
        studio->PutOnItem(static_cast<int>(c), wear[c]);
    }
    studio->AfterStudioChange();
    WatchOutfit();
    std::string message = "Wearing '" + saved->name + "'";
    if (!skipped.empty()) {
        message += "; skipped ";
        for (std::size_t i = 0; i < skipped.size(); ++i) message += (i ? ", " : "") + skipped[i];
    }
    // Drops the 8 characters of "Wearing ", so the log reads "Outfit 'name'" with the skipped
    // items after it.
    engine::Log::Info("Outfit " + message.substr(8));
    if (wardrobeMessage) wardrobeMessage->text = message;
    // She is what the player wants to see now: the wardrobe goes, and the notice says what
    // was put on (and what was skipped) beside the outfit's picture.
    CloseWardrobe();
    Paint(photoThumbnail, OutfitOf(*saved));
    ShowNotice(message, true);
}

void StudioTools::RenameOutfit(int slot) {
    StudioLook* studio = Look();
    if (!studio || !ValidSlot(slot) || slot >= static_cast<int>(outfitSlots.size())) return;
    auto& saved = OutfitBook::Shared().Of(studio->StudioLookName())[static_cast<std::size_t>(slot)];
    const auto& field = outfitSlots[static_cast<std::size_t>(slot)].nameField;
    // An empty field keeps the old name, and an empty slot has nothing to rename.
    if (!saved || !field || field->text().empty()) return;
    // Only the name changes: the thumbnail's file name is made from the look and the slot, so it
    // still fits.
    saved->name = OutfitBook::FitName(field->text());
    field->SetText("");
    OutfitBook::SaveShared();
    if (wardrobeMessage) wardrobeMessage->text = "Renamed '" + saved->name + "'";
    ShowSlot(slot);
}

void StudioTools::AskClear(int slot) {
    StudioLook* studio = Look();
    if (!studio || !ValidSlot(slot)) return;
    const auto& saved = OutfitBook::Shared().Of(studio->StudioLookName())[static_cast<std::size_t>(slot)];
    if (!saved) return;
    // Kept until the player answers; the outfit stays untouched until ConfirmClear reads this.
    askedClear_ = slot;
    if (clearQuestionText) clearQuestionText->text = "Clear '" + saved->name + "'?";
    if (clearQuestion) clearQuestion->SetActive(true);
}

void StudioTools::ConfirmClear() {
    // Copied first, since CancelClear sets askedClear_ back to -1. With no question open the copy
    // is -1 and nothing is cleared.
    const int slot = askedClear_;
    CancelClear();
    if (slot >= 0) ClearOutfit(slot);
}

void StudioTools::CancelClear() {
    askedClear_ = -1;
    if (clearQuestion) clearQuestion->SetActive(false);
}

void StudioTools::ClearOutfit(int slot) {
    StudioLook* studio = Look();
    if (!studio || !ValidSlot(slot)) return;
    const std::string lookName = studio->StudioLookName();
    auto& saved = OutfitBook::Shared().Of(lookName)[static_cast<std::size_t>(slot)];
    if (!saved) return;
    saved.reset();
    // The book is written before the picture is removed, so a stop between the two leaves a spare
    // picture, not an entry that has lost its own.
    OutfitBook::SaveShared();
    const std::string thumbnail = OutfitFile::ThumbnailPath(lookName, slot);
    bool exists = false;
    // exists means something only if the query itself succeeded, so both are tested before the
    // removal.
    if (engine::FileOps::Current().Exists(thumbnail, exists) && exists) engine::FileOps::Current().Remove(thumbnail);
    if (wardrobeMessage) wardrobeMessage->text = "Slot " + std::to_string(slot + 1) + " cleared";
    ShowSlot(slot);
}

// ---------------------------------------------------------------- trying on

void StudioTools::AttachTryOn() {
    // Update reads this flag to attach once; a second pass would add the listeners again, and one
    // hold would call TryOn twice.
    tryOnAttached_ = true;
    const auto& categories = Look()->StudioCategories();
    for (std::size_t c = 0; c < categories.size(); ++c) {
        for (int p = 0; p < categories[c].itemCount(); ++p) {
            const engine::Ref<ItemInfo>& item = (*categories[c].items)[static_cast<std::size_t>(p)];
            engine::PressHold* hold = item ? item->gameObject().GetComponent<engine::PressHold>() : nullptr;
            if (!hold) continue;
            // The lock is read at the time of the hold, so an item unlocked after attaching can no
            // longer be tried on.
            hold->holdable = [item] { return item && item->isLocked; };
            hold->onHoldStart.AddListener([this, c, p] { TryOn(static_cast<int>(c), p); }, this);
            hold->onHoldEnd.AddListener([this] { EndTryOn(); }, this);
        }
    }
}

void StudioTools::TryOn(int category, int position) {
    StudioLook* studio = Look();
    if (!studio || tryingOn()) return;
    const auto& categories = studio->StudioCategories();
    if (category < 0 || category >= static_cast<int>(categories.size())) return;
    const StudioCategory& row = categories[static_cast<std::size_t>(category)];
    if (!row.Locked(position) || !row.SpriteAt(position)) return;
    // Must come before beforeTryOn_ is filled: Update stops watching from then on, so a pending
    // tap has to be recorded now. Filling it is also what turns tryingOn() on.
    WatchOutfit();
    beforeTryOn_ = CaptureOutfit(categories);
    ShowOnModel(row, position);
    const ItemInfo& item = *(*row.items)[static_cast<std::size_t>(position)];
    if (tryOnVideoBadge) tryOnVideoBadge->SetActive(item.videoUnlock);
    // An item with both unlock flags shows the video badge alone.
    if (tryOnCoinBadge) tryOnCoinBadge->SetActive(!item.videoUnlock && item.coinsUnlock);
    if (tryOnPrice) tryOnPrice->text = std::to_string(item.requiredCoins);
    if (tryOnName) tryOnName->text = std::string(ItemDetails::NameOf(row.SpriteAt(position)->name));
    if (tryOnMarker) tryOnMarker->SetActive(true);
    engine::Log::Info("Trying on " + CategoryTitle(row.key) + " " + std::to_string(position + 1));
    ShowUndoRedo();
}

// The order matters: restoring reads beforeTryOn_, so the reset follows it, and ShowUndoRedo asks
// tryingOn(), so it follows the reset. Seen takes the restored outfit as known, so a try-on leaves
// no step in the history. A release with no try-on running does nothing.
void StudioTools::EndTryOn() {
    if (!tryingOn()) return;
    if (StudioLook* studio = Look()) {
        RestoreOutfit(studio->StudioCategories(), *beforeTryOn_);
        studio->ShowWornItems();
    }
    beforeTryOn_.reset();
    if (tryOnMarker) tryOnMarker->SetActive(false);
    Seen();
    ShowUndoRedo();
}
