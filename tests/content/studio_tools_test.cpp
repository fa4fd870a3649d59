// The studio's own tools in the game's four look scenes: the dice, undo and redo, trying a
// locked item on, the wardrobe and the photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/item_details.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "game_content_fixture.h"
#include "platform/audio/audio.h"
#include "platform/engine/application.h"
#include "platform/widgets/graphic.h"
#include "platform/headless/headless.h"
#include "platform/input/input.h"
#include "platform/widgets/photo.h"
#include "platform/widgets/scroll_view.h"
#include "platform/headless/script.h"
#include "platform/input/shortcut_keys.h"
#include "platform/engine/time.h"
#include "studio/indian_lehnga_look.h"
#include "studio/outfit_book.h"
#include "studio/outfit_file.h"
#include "studio/studio_tools.h"
#include "studio/worn_outfit.h"

namespace {
using engine::Json;

// Fixture for the tests below. Its helpers look objects up by path in the running scene on each
// call and dereference them unchecked, so a test must call EnterStudio before it uses Tools, Look,
// Categories or Dress.
class StudioToolsTest : public contenttest::GameContentTest {
protected:
    // OutfitBook is shared between tests, so it is reset on both sides of each one: outfits saved
    // by one test must not fill the slots of the next. TearDown does this while the base fixture
    // is still up, the reverse of the order here.
    void SetUp() override {
        GameContentTest::SetUp();
        OutfitBook::ResetShared();
    }
    void TearDown() override {
        OutfitBook::ResetShared();
        GameContentTest::TearDown();
    }
    // Each call gets a fresh host, but the scene and its state carry on from the last call. The
    // ASSERT leaves only this helper, not the calling test, so after a failed script the test goes
    // on and may report follow-up failures. The line number in the message counts within the
    // script passed in.
    void Play(const std::string& script) {
        engine::HeadlessHost host;
        const auto result = engine::RunScript(engine::ParseScript(script), host);
        ASSERT_TRUE(result.ok) << "line " << result.line << ": " << result.error;
    }
    // Into the studio of a look, past the opponent search.
    void EnterStudio(const std::string& scene) {
        Start(scene);
        Play("wait 8\ntap LetsStartBtn\nwait 1\n");
    }
    static StudioTools& Tools() { return *engine::FindByPath("StudioTools")->GetComponent<StudioTools>(); }
    // Tools holds the look under another type; the cast reaches the StudioLook interface, through
    // which all four looks are tested alike.
    static StudioLook& Look() { return *dynamic_cast<StudioLook*>(Tools().look.get()); }
    static const std::vector<StudioCategory>& Categories() { return Look().StudioCategories(); }
    // Relies on each look listing its dress first. The wardrobe test relies in the same way on
    // position 1 being the hair in the lehnga look.
    static const StudioCategory& Dress() { return Categories()[0]; }
    static glm::vec2 CentreOf(const std::string& path) {
        return engine::RectOf(*engine::FindByPath(path)->GetComponent<engine::Widget>()).centre;
    }
    // The first dress that costs coins to unlock.
    static int LockedDress() {
        // Items that a video can unlock are passed over. The answer depends on the present locks:
        // once the dress found is bought, another call gives a different one, so tests keep the
        // position from before the purchase. It is -1 when no dress qualifies.
        for (int p = 0; p < Dress().itemCount(); ++p) {
            const ItemInfo& item = *(*Dress().items)[static_cast<std::size_t>(p)];
            if (item.isLocked && item.coinsUnlock && !item.videoUnlock) return p;
        }
        return -1;
    }
    // A category may have no layer at all, which counts as not shown; the null check has to come
    // before the layer's object is asked.
    static bool Shown(const StudioCategory& c) { return c.layer && c.layer->gameObject().activeSelf(); }
    // Parsed from disk again on each call, so a check on it proves what was written and not just
    // what the book holds in memory.
    static Json OutfitsFile() { return Json::parse(ReadText(OutfitFile::Path())); }
    static std::string ReadText(const std::string& path) {
        // A file that cannot be opened reads as an empty string, without an error of its own.
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

const char* const kLooks[] = {"CasualLook", "IndianSahreeLook", "IndianLehngaLook", "MordranLook"};

TEST_F(StudioToolsTest, DiceNeverWearsALockedItemNorBreaksALooksRulesAndReplaysBySeed) {
    for (const char* scene : kLooks) {
        SCOPED_TRACE(scene);
        EnterStudio(scene);
        // The progress as it would be saved, taken before the first roll. Comparing the text after
        // 150 rolls catches a roll that spends coins or opens a lock.
        const std::string progress = NVO_SaveLoad::PrepareSaveText();
        // One entry per distinct outfit: the sprite names in category order, with an empty string
        // for a hidden category so that positions stay comparable. Rolls that give the same outfit
        // collapse into one entry.
        std::set<std::vector<std::string>> outfits;
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            // The dice draw from the engine's shared generator, so the seed must be set right
            // before the roll for a failure message to name a seed that repeats it.
            engine::Random::InitState(seed);
            Tools().Randomise();
            std::vector<std::string> worn;
            for (const StudioCategory& c : Categories()) {
                worn.push_back(Shown(c) ? c.layer->sprite.name : "");
                if (!Shown(c)) continue;
                EXPECT_FALSE(c.Locked(c.WornPosition())) << c.key << " wears " << c.layer->sprite.name << " with seed " << seed;
                // Two categories that hide each other are never both shown.
                for (const auto& hidden : c.hidesOnPutOn)
                    for (const StudioCategory& other : Categories())
                        if (other.layer == hidden && std::any_of(other.hidesOnPutOn.begin(), other.hidesOnPutOn.end(),
                                                                 [&](const auto& l) { return l == c.layer; })) {
                            // This applies only to pairs where each names the other's layer in
                            // hidesOnPutOn. Where only one hides the other, both may be shown,
                            // depending on which was put on last.
                            EXPECT_FALSE(Shown(other)) << c.key << " and " << other.key << " with seed " << seed;
                        }
            }
            outfits.insert(worn);
            // The same seed rolls the same outfit.
            if (seed == 7) {
                // The first roll started from the outfit of seed 6 and the repeat starts from the
                // rolled outfit itself. Equal results therefore also show that what she wore
                // before a roll does not leak into it.
                const WornOutfit rolled = CaptureOutfit(Categories());
                engine::Random::InitState(seed);
                Tools().Randomise();
                EXPECT_EQ(CaptureOutfit(Categories()), rolled);
            }
        }
        // Keeps the checks above from passing on dice that hardly change anything: 150 rolls must
        // give at least 101 different outfits.
        EXPECT_GT(outfits.size(), 100u);
        // Neither the coins nor a lock changed.
        EXPECT_EQ(NVO_SaveLoad::PrepareSaveText(), progress);
    }
}

TEST_F(StudioToolsTest, DiceGoesThroughThePutOnOfATap) {
    EnterStudio("IndianLehngaLook");
    auto& look = *engine::FindByPath("IndianLehngaLook")->GetComponent<IndianLehngaLook>();
    // Entering the studio may have played sounds; the list is emptied so that the last check sees
    // the roll's sounds alone.
    engine::AudioSource::ClearPlayed();
    Tools().Randomise();
    // Every category worn, so the four readiness flags are set and the ready control shows.
    EXPECT_TRUE(look.ReadinessNamed("IsDressTrue") && look.ReadinessNamed("IsHairTrue") && look.ReadinessNamed("IsBangleTrue") && look.ReadinessNamed("IsNecklacetrue"));
    EXPECT_TRUE(engine::FindByPath("sheIsReady")->activeSelf());
    EXPECT_NE(look.RankNamed("BangelsRank"), -1);
    // The whole list is compared: a roll dresses many categories but must sound once, like a
    // single tap.
    EXPECT_EQ(engine::AudioSource::Played(), std::vector<std::string>{"IndianLehngaLook/Sounds/itemSelectSFX"});
}

TEST_F(StudioToolsTest, TheOpenStripShowsWhatTheDiceUndoAndRedoPutOn) {
    for (const char* scene : kLooks) {
        SCOPED_TRACE(scene);
        EnterStudio(scene);
        // Puts on dress 0, which gives the undo further down a known dress to come back to.
        Play("tap dressScroller/Item0\nwait 0.1\n");
        auto& strip = *engine::FindByPath("dressScrollerView")->GetComponent<engine::ScrollView>();
        // Tells whether the centre of an item's widget lies in the visible part of the strip, so
        // an item cut off at the edge by less than half still counts as shown.
        const auto shows = [&](int position) {
            const auto& item = *(*Dress().items)[static_cast<std::size_t>(position)];
            return strip.Shows(engine::RectOf(*item.gameObject().GetComponent<engine::Widget>()).centre);
        };
        // Nothing worn gives a negative position, which must be ruled out before it is used as an
        // index.
        const auto showsWorn = [&] { return Dress().WornPosition() >= 0 && shows(Dress().WornPosition()); };
        // A roll that dresses her in a dress beyond the first screenful of the strip.
        int far = -1;
        // Rolls until a dress at position 6 or later comes up. A nearer one is undone first, so
        // that the step before the roll that is kept is still dress 0: if seed 1 gave dress 3 and
        // seed 2 dress 8, the history would hold dress 0 and then dress 8.
        for (std::uint32_t seed = 1; seed <= 400 && far < 0; ++seed) {
            // Back to the start of the strip before each roll, so that a far dress can be in sight
            // only if the roll itself scrolled to it.
            strip.Scroll({10000.0f, 0.0f});
            engine::Random::InitState(seed);
            Tools().Randomise();
            if (Dress().WornPosition() >= 6) far = Dress().WornPosition();
            else Tools().Undo();
        }
        ASSERT_GE(far, 0);
        EXPECT_TRUE(showsWorn()) << "after the dice, dress " << far;
        // Scrolled away by hand, undo and redo bring back what she wears.
        strip.Scroll({-10000.0f, 0.0f});
        // Makes sure the dress really is out of sight first; otherwise the check after undo could
        // pass without any scrolling. The same holds for the check before redo.
        ASSERT_FALSE(shows(0));
        Tools().Undo();
        ASSERT_EQ(Dress().WornPosition(), 0);
        EXPECT_TRUE(showsWorn()) << "after undo";
        strip.Scroll({10000.0f, 0.0f});
        ASSERT_FALSE(shows(far));
        Tools().Redo();
        ASSERT_EQ(Dress().WornPosition(), far);
        EXPECT_TRUE(showsWorn()) << "after redo";
    }
}

TEST_F(StudioToolsTest, UndoAndRedoAcrossAPurchaseLeaveTheCoinsAndLocks) {
    // Set before the studio opens and high enough to pay for the locked dress that is tapped
    // below.
    SaveData::Instance().Coins = 1000;
    EnterStudio("IndianLehngaLook");
    const int locked = LockedDress();
    ASSERT_GE(locked, 0);
    // What she wears on arrival, kept as a sprite, to recognise the outfit that the last undo must
    // bring back.
    const engine::Sprite first = Dress().layer->sprite;
    EXPECT_FALSE(Tools().undoBtn->interactable);
    // Two steps of history: dress 1, then the locked dress, which a tap buys and puts on at once.
    Play("tap dressScroller/Item1\nwait 0.1\ntap dressScroller/Item" + std::to_string(locked) + "\nwait 0.1\n");
    const int price = (*Dress().items)[static_cast<std::size_t>(locked)]->requiredCoins;
    ASSERT_EQ(SaveData::Instance().Coins, 1000 - price);
    ASSERT_EQ(Dress().WornPosition(), locked);
    // The save file as the purchase left it. After two undos it must read the same, character for
    // character.
    const std::string saved = ReadText(NVO_SaveLoad::FilePath());
    EXPECT_TRUE(Tools().undoBtn->interactable);
    EXPECT_FALSE(Tools().redoBtn->interactable);

    Play("tap undoBtn\nwait 0.1\n");
    EXPECT_EQ(Dress().WornPosition(), 1);
    Play("tap undoBtn\nwait 0.1\n");
    EXPECT_EQ(Dress().layer->sprite, first);
    EXPECT_FALSE(Tools().undoBtn->interactable);
    EXPECT_EQ(SaveData::Instance().Coins, 1000 - price);
    // The lock is kept twice, in the saved lock list and on the item in the scene. Undo must leave
    // both open, or the dress would have to be paid for again.
    EXPECT_FALSE(SaveData::Instance().Locks("lehngaLookeElements").List("dressLocked")[static_cast<std::size_t>(locked)]);
    EXPECT_FALSE((*Dress().items)[static_cast<std::size_t>(locked)]->isLocked);
    EXPECT_EQ(ReadText(NVO_SaveLoad::FilePath()), saved);

    Play("tap redoBtn\nwait 0.1\ntap redoBtn\nwait 0.1\n");
    EXPECT_EQ(Dress().WornPosition(), locked);
    EXPECT_FALSE(Tools().redoBtn->interactable);
    // A new change forgets what could be redone; Ctrl+Z undoes it as the button does.
    Play("tap undoBtn\nwait 0.1\ntap dressScroller/Item0\nwait 0.1\n");
    // The undo went from the bought dress to dress 1, and then dress 0 was put on. The steps are
    // now the first outfit, dress 1 and dress 0, so Ctrl+Z gives 1 and the redo after it gives 0,
    // not the bought dress.
    EXPECT_FALSE(Tools().redoBtn->interactable);
    engine::Shortcuts::Press(engine::Shortcut::Undo);
    // A pressed shortcut is acted on when a frame runs, so the result can be checked only after
    // one.
    Frames(1);
    EXPECT_EQ(Dress().WornPosition(), 1);
    engine::Shortcuts::Press(engine::Shortcut::Redo);
    Frames(1);
    EXPECT_EQ(Dress().WornPosition(), 0);
}

TEST_F(StudioToolsTest, HoldTriesALockedItemOnAndTheReleasePutsBackWhatWasWorn) {
    EnterStudio("IndianLehngaLook");
    const int locked = LockedDress();
    ASSERT_GE(locked, 0);
    auto& look = *engine::FindByPath("IndianLehngaLook")->GetComponent<IndianLehngaLook>();
    const WornOutfit before = CaptureOutfit(Categories());
    const auto steps = Tools().history().size();
    Play("tap dressScroller/Item" + std::to_string(locked - 1) + "\nwait 0.1\n");  // scrolls it into sight
    // The tap on the neighbour may have changed her dress, so this outfit, not the earlier one, is
    // what the release must restore.
    const WornOutfit worn = CaptureOutfit(Categories());
    // Measured after the strip has scrolled; an earlier position would put the pointer on
    // something else.
    const glm::vec2 item = CentreOf("dressScroller/Item" + std::to_string(locked));

    engine::Input::PointerDown(item);
    // Held long enough to count as a hold, which tries the item on instead of buying it.
    Frames(30);
    EXPECT_EQ(Dress().layer->sprite, (*Dress().sprites)[static_cast<std::size_t>(locked)]);
    EXPECT_TRUE(engine::FindByPath("tryOnMarker")->activeInHierarchy());
    EXPECT_TRUE(engine::FindByPath("tryOnCoinBadge")->activeSelf());
    EXPECT_EQ(engine::FindByPath("tryOnPrice")->GetComponent<engine::Text>()->text,
              std::to_string((*Dress().items)[static_cast<std::size_t>(locked)]->requiredCoins));
    EXPECT_FALSE(Tools().undoBtn->interactable);
    engine::Input::PointerUp(item);
    Frames(1);

    EXPECT_EQ(CaptureOutfit(Categories()), worn);
    EXPECT_FALSE(engine::FindByPath("tryOnMarker")->activeSelf());
    EXPECT_EQ(SaveData::Instance().Coins, 2000);
    EXPECT_TRUE(SaveData::Instance().Locks("lehngaLookeElements").List("dressLocked")[static_cast<std::size_t>(locked)]);
    // Trying on must add no step. The only one allowed comes from the tap on the neighbour, and
    // only if that changed the outfit: if she already wore that dress, the count stays as it was.
    EXPECT_EQ(Tools().history().size(), steps + (worn == before ? 0 : 1));
    // A short tap on it still buys it.
    engine::Input::Tap(item);
    EXPECT_FALSE(SaveData::Instance().Locks("lehngaLookeElements").List("dressLocked")[static_cast<std::size_t>(locked)]);
    EXPECT_EQ(Dress().WornPosition(), locked);
    EXPECT_TRUE(look.ReadinessNamed("IsDressTrue"));
}

TEST_F(StudioToolsTest, WardrobeSavesWearsRenamesAndClearsOutfits) {
    EnterStudio("IndianLehngaLook");
    Play("tap dressScroller/Item1\nwait 0.1\ntap OpenWardrobe\ntype outfitSlots2.nameField Party\n"
         "tap outfitSlots2.saveBtn\n");
    Json file = OutfitsFile();
    EXPECT_EQ(file["IndianLehngaLook"][2]["name"], "Party");
    // An outfit is stored by layer name and position in the category, counted from 0, so Item1 is
    // saved as 1. Empty slots are stored as null, which keeps the slot numbers equal to the array
    // positions.
    EXPECT_EQ(file["IndianLehngaLook"][2]["items"]["dressImage"], 1);
    EXPECT_TRUE(file["IndianLehngaLook"][0].is_null());
    // Saving an outfit takes exactly one picture, its thumbnail, through the same photo service as
    // the studio's photos.
    ASSERT_EQ(engine::Photo::recorded().size(), 1u);
    EXPECT_EQ(engine::Photo::recorded()[0].path, OutfitFile::ThumbnailPath("IndianLehngaLook", 2));
    EXPECT_EQ(engine::Photo::recorded()[0].width, StudioTools::kThumbnailWidth);
    EXPECT_EQ(engine::FindByPath("outfitSlots2.slotName")->GetComponent<engine::Text>()->text, "Party");
    EXPECT_TRUE(engine::FindByPath("outfitSlots2.thumbnail")->activeSelf());
    EXPECT_FALSE(engine::FindByPath("outfitSlots3.thumbnail")->activeSelf());
    EXPECT_FALSE(engine::FindByPath("outfitSlots3.wearBtn")->GetComponent<engine::Button>()->interactable);

    Play("tap CloseWardrobe\ntap dressScroller/Item0\nwait 0.1\ntap OpenWardrobe\ntap outfitSlots2.wearBtn\n");
    EXPECT_EQ(Dress().WornPosition(), 1);
    // The wardrobe is gone so that she shows, and the notice says what she put on.
    EXPECT_FALSE(engine::FindByPath("wardrobePanel")->activeSelf());
    EXPECT_TRUE(engine::FindByPath("photoNotice")->activeSelf());
    EXPECT_EQ(engine::FindByPath("photoNoticeText")->GetComponent<engine::Text>()->text, "Wearing 'Party'");
    EXPECT_TRUE(engine::FindByPath("photoThumbnail")->activeSelf());

    // Items locked now, or no longer in the look, are skipped and named.
    const int locked = LockedDress();
    // A reference into the shared book: the slot is changed in memory, not in the file, to hold
    // entries that the studio would not save itself.
    auto& slot = *OutfitBook::Shared().Of("IndianLehngaLook")[2];
    int hair = 1;
    while (!Categories()[1].Wearable(hair)) ++hair;
    // One entry of each kind: a locked dress, a position past the end of the shoes, a category
    // this look lacks, and a hair she can wear. Only the last may be put on; the dress stays at 1.
    slot.items = {{"dressImage", locked}, {"shoesImage", 9999}, {"wingsImage", 0}, {"hairImage", hair}};
    Play("tap OpenWardrobe\ntap outfitSlots2.wearBtn\n");
    EXPECT_EQ(Dress().WornPosition(), 1);
    EXPECT_EQ(Categories()[1].WornPosition(), hair);
    // The message counts from 1, so position 9999 is named as shoes 10000.
    EXPECT_EQ(engine::FindByPath("wardrobeMessage")->GetComponent<engine::Text>()->text,
              "Wearing 'Party'; skipped " + std::string(ItemDetails::NameOf((*Categories()[0].SpriteAt(locked)).name)) +
                  " (locked), shoes 10000 (not in this look), wings (not in this look)");

    Play("tap OpenWardrobe\ntype outfitSlots2.nameField Gala\ntap outfitSlots2.renameBtn\n");
    EXPECT_EQ(OutfitsFile()["IndianLehngaLook"][2]["name"], "Gala");
    Play("tap outfitSlots2.clearBtn\ntap ConfirmClear\n");
    EXPECT_TRUE(OutfitsFile()["IndianLehngaLook"][2].is_null());
    EXPECT_FALSE(engine::FindByPath("outfitSlots2.thumbnail")->activeSelf());
}

TEST_F(StudioToolsTest, ClearAsksFirstAndOnlyItsClearClearsTheOutfitAndItsPicture) {
    EnterStudio("CasualLook");
    Play("tap dressScroller/Item1\nwait 0.1\ntap OpenWardrobe\ntype outfitSlots1.nameField Picnic\ntap outfitSlots1.saveBtn\n");
    // The recording camera writes nothing: the picture a real one leaves.
    const std::string picture = OutfitFile::ThumbnailPath("CasualLook", 1);
    std::ofstream(picture) << "png";
    const auto question = [] { return engine::FindByPath("clearQuestion"); };
    // An outfit lives in four places: the book, the file, its picture and the thumbnail on the
    // slot. This is true only while all four are there, so one missing already makes it false, and
    // the picture is checked again by itself at the end.
    const auto kept = [&] {
        return OutfitBook::Shared().Of("CasualLook")[1].has_value() && !OutfitsFile()["CasualLook"][1].is_null() &&
               std::filesystem::exists(picture) && engine::FindByPath("outfitSlots1.thumbnail")->activeSelf();
    };
    struct Way {
        const char* script;  // after the question is asked
        bool clears;
    };
    // Keep, the back key, the back key again closing the wardrobe: nothing changes; only the
    // question's Clear clears.
    for (const Way& way : {Way{"tap CancelClear\n", false}, Way{"key Escape\n", false},
                           Way{"key Escape\nkey Escape\ntap OpenWardrobe\n", false}, Way{"tap ConfirmClear\n", true}}) {
        SCOPED_TRACE(way.script);
        // Each way needs the slot still filled, so the one that clears must come last. The third
        // way opens the wardrobe again itself, which lets the panel check below hold for all four.
        Play("tap outfitSlots1.clearBtn\n");
        ASSERT_TRUE(question()->activeInHierarchy());
        EXPECT_EQ(engine::FindByPath("clearQuestionText")->GetComponent<engine::Text>()->text, "Clear 'Picnic'?");
        EXPECT_TRUE(kept());
        Play(way.script);
        EXPECT_FALSE(question()->activeInHierarchy());
        EXPECT_TRUE(engine::FindByPath("wardrobePanel")->activeSelf());
        EXPECT_EQ(kept(), !way.clears);
    }
    EXPECT_FALSE(std::filesystem::exists(picture));
    // Slots are numbered from 1 for the player, so outfitSlots1 is slot 2.
    EXPECT_EQ(engine::FindByPath("wardrobeMessage")->GetComponent<engine::Text>()->text, "Slot 2 cleared");
    // An empty slot asks nothing.
    Play("tap outfitSlots0.clearBtn\n");
    EXPECT_FALSE(question()->activeInHierarchy());
}

TEST_F(StudioToolsTest, PhotoShowsTheModelAndBackdropAndAFailedOneSaysSo) {
    EnterStudio("MordranLook");
    Play("tap TakePhoto\nwait 0.1\n");
    ASSERT_EQ(engine::Photo::recorded().size(), 1u);
    const engine::PhotoRequest& photo = engine::Photo::recorded()[0];
    EXPECT_EQ(photo.width, 1080);
    EXPECT_EQ(photo.height, 1920);
    EXPECT_NE(photo.path.find(dataDir.string() + "/Pictures/MordranLook-"), std::string::npos) << photo.path;
    ASSERT_EQ(photo.subjects.size(), 2u);
    EXPECT_EQ(photo.subjects[0]->name, "CharactorMover");
    EXPECT_EQ(photo.subjects[1]->name, "BgImage");
    EXPECT_TRUE(engine::FindByPath("photoNotice")->activeSelf());
    // The file's name whole on its own line, so that the notice never breaks it in two.
    const std::string fileName = std::filesystem::path(photo.path).filename().string();
    EXPECT_EQ(engine::FindByPath("photoNoticeText")->GetComponent<engine::Text>()->text,
              "Photo saved in Pictures/\n" + fileName);
    // Runs just past the notice's time, so that it has closed by itself.
    Run(StudioTools::kNoticeSeconds + 0.1);
    EXPECT_FALSE(engine::FindByPath("photoNotice")->activeSelf());

    class FullDisk : public engine::PhotoService {
    public:
        engine::FileResult Take(const engine::PhotoRequest&) override {
            return engine::FileResult::Fail(ENOSPC, "No space left on device");
        }
    };
    engine::Photo::SetService(std::make_unique<FullDisk>());
    Play("tap TakePhoto\nwait 0.1\n");
    // The path goes to the log for whoever looks into it; the player gets a short sentence and no
    // thumbnail.
    EXPECT_TRUE(Logged("Photo not saved to " + dataDir.string() + "/Pictures/MordranLook-", engine::LogLevel::Warning));
    EXPECT_EQ(engine::FindByPath("photoNoticeText")->GetComponent<engine::Text>()->text, "The photo could not be saved");
    EXPECT_FALSE(engine::FindByPath("photoThumbnail")->activeSelf());
}

TEST_F(StudioToolsTest, WhereTheDataFolderIsOutOfReachThePhotoIsHandedOverAndTheNoticeSaysHow) {
    // A browser's page: the photo goes to the share sheet, or is downloaded.
    struct Device : engine::DeviceServices {
        engine::FileOffer answer = engine::FileOffer::Kept;
        std::vector<std::pair<std::string, std::string>> offered;
        void OpenURL(const std::string&) override {}
        void Quit() override {}
        engine::FileOffer Offer(const std::string& path, const std::string& type) override {
            offered.emplace_back(path, type);
            return answer;
        }
    };
    struct Case {
        engine::FileOffer answer;
        const char* notice;
    };
    EnterStudio("MordranLook");
    for (const Case& c : {Case{engine::FileOffer::Shared, "Photo shared\n"}, Case{engine::FileOffer::Downloaded, "Photo downloaded\n"}}) {
        auto device = std::make_unique<Device>();
        // The reference is taken before the device is moved into the application, since the
        // pointer is empty afterwards. It is used only while this device is the one installed.
        // Each case gets its own device, so exactly one offer is expected.
        Device& shown = *device;
        shown.answer = c.answer;
        engine::Application::SetServices(std::move(device));
        Play("tap TakePhoto\nwait 0.1\n");
        const std::string path = engine::Photo::recorded().back().path;
        ASSERT_EQ(shown.offered.size(), 1u);
        EXPECT_EQ(shown.offered[0], std::make_pair(path, std::string("image/png")));
        EXPECT_EQ(engine::FindByPath("photoNoticeText")->GetComponent<engine::Text>()->text,
                  c.notice + std::filesystem::path(path).filename().string());
        Run(StudioTools::kNoticeSeconds + 0.1);
    }
}

// With a thousand photos or more in one second, each still gets a file of its own.
TEST_F(StudioToolsTest, ANewPhotoNeverReplacesAFile) {
    EnterStudio("MordranLook");
    // Writes as the program's camera does: a photo refuses a file already in its place.
    class FileCamera : public engine::PhotoService {
    public:
        engine::FileResult Take(const engine::PhotoRequest& request) override {
            // symlink_status looks at the link itself, so even a link that leads nowhere counts as
            // a name already taken.
            std::error_code ec;
            if (!request.replaces && std::filesystem::exists(std::filesystem::symlink_status(request.path, ec)))
                return engine::FileResult::Fail(EEXIST, "cannot write " + request.path);
            std::ofstream(request.path) << "png";
            return {};
        }
    };
    engine::Photo::SetService(std::make_unique<FileCamera>());
    // The seconds the photos are taken in already hold a thousand photos each, as a frozen
    // clock would make them: the next names are passed over too, however many.
    std::filesystem::create_directories(dataDir / "Pictures");
    const std::time_t now = std::time(nullptr);
    // Covers three seconds in case the clock moves on while the photos are taken.
    for (std::time_t second = now; second < now + 3; ++second) {
        std::tm local{};
        localtime_r(&second, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        // The first name of a second has no number and the next ones start at -2, so the thousand
        // names end at -1000.
        for (int n = 1; n <= 1000; ++n)
            std::ofstream(dataDir / "Pictures" / ("MordranLook-" + std::string(stamp) + (n > 1 ? "-" + std::to_string(n) : "") + ".png"))
                << "taken before";
    }
    std::string script;
    // More photos than one filled second holds names, so the search for a free one has to run well
    // past a thousand.
    for (int i = 0; i < 1002; ++i) script += "tap TakePhoto\n";
    Play(script);
    std::size_t files = 0, before = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "Pictures")) {
        files += entry.is_regular_file();
        std::ifstream in(entry.path());
        // Counts the files whose old text is untouched. All 3000 must remain, and 1002 new ones
        // beside them make 4002; a replaced file would lower both counts.
        before += std::string(std::istreambuf_iterator<char>(in), {}) == "taken before";
    }
    EXPECT_EQ(files, 3000u + 1002u);
    EXPECT_EQ(before, 3000u);
}

}  // namespace

namespace {
// A camera that notes where the model's figure stands at the moment each picture is drawn.
class FramingCamera : public engine::PhotoService {
public:
    // Points to the test's own list, because the camera itself is handed over to the photo
    // service. It must be set before the first picture.
    std::vector<engine::CanvasRect>* frames;
    engine::FileResult Take(const engine::PhotoRequest&) override {
        // Measured inside Take because she is placed for the picture only while it is drawn;
        // afterwards she is back at her place on the screen.
        frames->push_back(engine::RectOf(*engine::FindByPath("CharactorMover/ModelBody")->GetComponent<engine::Widget>()));
        return {};
    }
};
}  // namespace

TEST_F(StudioToolsTest, EveryPictureOfTheLookShowsTheModelInOneFrameWhereverSheStandsOnScreen) {
    std::vector<engine::CanvasRect> frames;
    auto camera = std::make_unique<FramingCamera>();
    camera->frames = &frames;
    engine::Photo::SetService(std::move(camera));
    EnterStudio("IndianLehngaLook");
    const auto onScreen = [] { return engine::RectOf(*engine::FindByPath("CharactorMover/ModelBody")->GetComponent<engine::Widget>()); };
    struct Shot {
        const char* script;  // played before the picture, which the last line takes
    };
    // The studio's full figure (she stands aside for the tools), a close-up of her face, an
    // outfit's thumbnail, and the result panel after the battle (the loser walks off the stage).
    const Shot shots[] = {
        {"tap dressScroller/Item1\nwait 0.6\ntap TakePhoto\n"},
        {"tap MakeUp(0)\nwait 1\ntap TakePhoto\n"},
        {"tap OpenWardrobe\ntap outfitSlots0.saveBtn\ntap CloseWardrobe\n"},
        {"tap MakeUp(1)\nwait 0.6\ntap CatagoryImage1\nwait 0.6\ntap hairScrolleer/Item1\nwait 0.6\ntap MakeUp(0)\nwait 0.6\n"
         "tap BangelsScroller/Item1\nwait 0.6\ntap CatagoryImage9\nwait 0.6\ntap necklaceScroller/Item1\nwait 0.6\n"
         "tap Submit\nwait 30\ntap LevelCompletePhoto\n"},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.script);
        // Each script must add exactly one picture, so a save that took none, or a photo taken
        // twice, fails here and not in the comparison below.
        const std::size_t taken = frames.size();
        Play(std::string(shot.script) + "frames 1\n");
        ASSERT_EQ(frames.size(), taken + 1);
        // She is back where the screen shows her.
        EXPECT_NE(onScreen().centre, frames.back().centre);
    }
    for (const engine::CanvasRect& frame : frames) {
        // She stands in the middle across the picture, whatever the shot. Her height and size have
        // no fixed value here; they are compared with the first shot.
        EXPECT_NEAR(frame.centre.x, 0.0f, 0.01f);
        EXPECT_NEAR(frame.centre.y, frames[0].centre.y, 0.01f);
        EXPECT_NEAR(frame.half.x, frames[0].half.x, 0.01f);
        EXPECT_NEAR(frame.half.y, frames[0].half.y, 0.01f);
        EXPECT_EQ(frame.rotation, 0.0f);
    }
    // Whole in the picture, and most of its height.
    EXPECT_LT(frames[0].centre.y + frames[0].half.y, 960.0f);
    EXPECT_GT(frames[0].centre.y - frames[0].half.y, -960.0f);
    // The picture is 1920 high with its middle at 0, so its edges are at 960 and -960. Six tenths
    // of it is 1152, so half her height must be over 576.
    EXPECT_GT(frames[0].half.y * 2.0f, 1920.0f * 0.6f);
}
