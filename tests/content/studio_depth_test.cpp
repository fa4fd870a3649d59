// Colours, names and the strip filter played in a real look scene, and the look cards'
// counts on the look selection.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/all_looks.h"
#include "core/item_colours.h"
#include "core/item_details.h"
#include "core/player_extras.h"
#include "full_outfit_battle.h"
#include "game_content_fixture.h"
#include "menus/look_card_progress.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "studio/look_scene_core.h"
#include "studio/outfit_book.h"
#include "studio/strip_filter.h"
#include "studio/studio_tools.h"

namespace {

// Plays scripts against a real scene and reads the results through the studio's own objects. The
// static helpers look everything up again on each call, so they stay valid after a scene is
// started a second time.
class StudioDepthTest : public contenttest::GameContentTest {
protected:
    // The outfits, the extras and the filter are shared state that would carry over from one test
    // to the next. They are reset after the base set-up, and TearDown undoes the steps in reverse
    // order.
    void SetUp() override {
        GameContentTest::SetUp();
        OutfitBook::ResetShared();
        PlayerExtras::ResetShared();
        StripFilter::ResetRun();
    }
    void TearDown() override {
        OutfitBook::ResetShared();
        PlayerExtras::ResetShared();
        StripFilter::ResetRun();
        GameContentTest::TearDown();
    }
    // Runs one step per line of the script. The first failure is reported with its line and error,
    // so a missing or covered object shows up here rather than in a later check.
    void Play(const std::string& script) {
        engine::HeadlessHost host;
        const auto result = engine::RunScript(engine::ParseScript(script), host);
        ASSERT_TRUE(result.ok) << "line " << result.line << ": " << result.error;
    }
    static StudioTools& Tools() { return *engine::FindByPath("StudioTools")->GetComponent<StudioTools>(); }
    // Category 0 is the dress. The cast goes from the look held by the tools to the StudioLook
    // interface that lists the categories.
    static const StudioCategory& Dress() { return dynamic_cast<StudioLook*>(Tools().look.get())->StudioCategories()[0]; }
    // A coloured item's sprite is named after the item, a tilde and the colour, so this one string
    // tells both what is worn and in which colour.
    static std::string Worn() { return Dress().layer->sprite.name; }
    static std::string StripIcon(int position) {
        return (*Dress().items)[static_cast<std::size_t>(position)]->itemIcon->sprite.name;
    }
    // The colours are those of dress item 1, so an index means the same swatch only while that
    // item is the one being coloured.
    static std::string Colour(int index) { return ItemDetails::ColoursOf((*Dress().SpriteAt(1)).name)[static_cast<std::size_t>(index)]; }
    static bool Active(const std::string& path) { return engine::FindByPath(path)->activeInHierarchy(); }
};

TEST_F(StudioDepthTest, AColourGoesOnTheModelAndTheStripAndUndoRedoTheWardrobeAndTheDiceCarryIt) {
    Start("CasualLook");
    Play("wait 8\ntap LetsStartBtn\nwait 1\ntap dressScroller/Item1\nwait 1\n");
    // The plain name is kept before any colour is chosen; it is the base of the expected names and
    // the key of the stored choice.
    const std::string dress = (*Dress().SpriteAt(1)).name;
    EXPECT_FALSE(Active("palettePanel"));
    // A second tap on what she wears opens its colours.
    Play("tap dressScroller/Item1\nframes 2\n");
    ASSERT_TRUE(Active("palettePanel"));
    Play("tap swatch2\nframes 2\n");
    EXPECT_EQ(Worn(), dress + "~" + Colour(2));
    EXPECT_EQ(StripIcon(1), dress + "~" + Colour(2));
    // The stored choice has a leading # while the sprite name and ChosenFor do not.
    EXPECT_EQ(PlayerExtras::Shared().colours.at(dress), "#" + Colour(2));
    // The judging reads the item, not its colour.
    EXPECT_EQ(Dress().WornPosition(), 1);

    // A second colour gives the history two steps: undo must return to swatch 2 and not to the
    // plain dress, and redo must bring back swatch 3.
    Play("tap swatch3\nframes 2\ntap ClosePalette\nframes 2\n");
    EXPECT_EQ(Worn(), dress + "~" + Colour(3));
    Play("tap undoBtn\nframes 2\n");
    EXPECT_EQ(Worn(), dress + "~" + Colour(2));
    EXPECT_EQ(StripIcon(1), dress + "~" + Colour(2));
    EXPECT_EQ(ItemColours::ChosenFor(dress), Colour(2));
    Play("tap redoBtn\nframes 2\n");
    EXPECT_EQ(Worn(), dress + "~" + Colour(3));

    // Saved in a colour, worn again in it after the choice moved on.
    Play("tap OpenWardrobe\nframes 2\ntype outfitSlots0.nameField Party\ntap outfitSlots0.saveBtn\nframes 2\n");
    EXPECT_EQ(OutfitBook::Shared().Of("CasualLook")[0]->colours.at("dressImage"), Colour(3));
    // Moves the current choice away to colour 0. Colour 3 can then come back only from the saved
    // outfit.
    ItemColours::Choose(dress, Colour(0));
    Play("tap outfitSlots0.wearBtn\nframes 2\n");
    EXPECT_EQ(Worn(), dress + "~" + Colour(3));
    EXPECT_EQ(StripIcon(1), dress + "~" + Colour(3));

    // The dice put each item on in its own chosen colour.
    for (int roll = 0; roll < 12; ++roll) {
        // Repeated because the dice pick differs from roll to roll; twelve rolls give the check
        // several items to meet.
        Play("tap Randomise\nframes 2\n");
        const int position = Dress().WornPosition();
        // The position indexes the sprites on the next line, so a negative one must stop the test.
        ASSERT_GE(position, 0);
        EXPECT_EQ(Worn(), ItemColours::Worn(*Dress().SpriteAt(position)).name);
    }
}

TEST_F(StudioDepthTest, ATapOnTheDressWornFromTheStartStillPutsItOnAndOpensItsColours) {
    Start("CasualLook");
    Play("wait 8\ntap LetsStartBtn\nwait 1\ntap dressScroller/Item0\nframes 2\n");
    const auto* look = dynamic_cast<const LookSceneCore*>(Tools().look.get());
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->ReadinessNamed("IsDressTrue"));
    // One tap is enough here because item 0 is already worn; in the test above, the first tap on
    // item 1 put it on and left the palette closed.
    EXPECT_TRUE(Active("palettePanel"));
    // Another item closes them.
    Play("tap dressScroller/Item1\nframes 2\n");
    EXPECT_FALSE(Active("palettePanel"));
}

TEST_F(StudioDepthTest, TheFilterShowsOwnedOrLockedItemsAndTheHighlightGoesWithTheWornOne) {
    Start("CasualLook");
    Play("wait 8\ntap LetsStartBtn\nwait 1\ntap ShowItems(2)\nframes 2\n");
    for (int p = 0; p < Dress().itemCount(); ++p) {
        const ItemInfo& item = *(*Dress().items)[static_cast<std::size_t>(p)];
        // An equality, so it fails both for a locked item left out and for an owned one still
        // shown.
        EXPECT_EQ(item.gameObject().activeSelf(), item.isLocked) << p;
    }
    Play("tap ShowItems(1)\nframes 2\ntap dressScroller/Item5\nframes 2\n");
    const ItemInfo& worn = *(*Dress().items)[5];
    EXPECT_TRUE(worn.gameObject().activeSelf());
    EXPECT_EQ(worn.btnBG->sprite.name, "ui/item_frame_selected");
    // The position counts in the full strip: item 5 stays 5 even when the filter hides items
    // before it.
    EXPECT_EQ(Dress().WornPosition(), 5);
    // Kept for the look when it opens again in the run.
    Start("CasualLook");
    Play("wait 8\ntap LetsStartBtn\nwait 1\n");
    // Item 2 being hidden shows that the filter chosen before the restart is still applied, since
    // no filter button was tapped this time.
    EXPECT_FALSE((*Dress().items)[2]->gameObject().activeSelf());
}

// The filter, its empty-strip line and the palette belong to the studio: the judging stage
// and the result panel show none of them, whatever the player left open.
TEST_F(StudioDepthTest, TheFilterAndThePaletteGiveWayToTheJudging) {
    Start("CasualLook");
    Play("wait 8\ntap LetsStartBtn\nwait 1\ntap ShowItems(2)\nframes 2\n");
    ASSERT_TRUE(Active("ShowItems(0)"));
    ASSERT_NE(contenttest::PlayFullOutfitBattle(), nullptr);
    for (const char* path : {"ShowItems(0)", "ShowItems(1)", "ShowItems(2)", "filterEmpty", "palettePanel"})
        EXPECT_FALSE(Active(path)) << path;
    // Confirms that the battle moved on to a later stage, so the hidden controls above are not
    // just a scene that never opened.
    EXPECT_TRUE(Active("CoinSlot") || Active("LevelComplete"));
}

TEST_F(StudioDepthTest, TheLookCardsCountItemsOpenAndBattlesWonAndPlayed) {
    // Recorded before the scene starts, so the cards find them on opening. One win in two battles
    // gives "Won 1 of 2", and the best score is 40 although that battle was lost.
    PlayerExtras::Shared().looks.CountBattle("CasualLook", true, 31);
    PlayerExtras::Shared().looks.CountBattle("CasualLook", false, 40);
    Start("LookSelection");
    Play("frames 2\n");
    auto* progress = engine::FindByPath("LookCardProgress")->GetComponent<LookCardProgress>();
    ASSERT_EQ(progress->cards.size(), AllLooks().size());
    EXPECT_EQ(progress->cards[0].cardBattles->text, "Won 1 of 2, best 40");
    EXPECT_EQ(progress->cards[1].cardBattles->text, "No battles yet");
    // A look not opened yet counts its items as its strips offer them.
    const auto first = progress->countItems("CasualLook");
    EXPECT_GT(first.all, first.open);
    EXPECT_GT(first.open, 0);
    // With every dress locked, an unlock opens one more.
    LockList& dresses = SaveData::Instance().Locks(*LookOfScene("CasualLook")).List("dressLocked");
    // The reference points into the save record. The list is first brought to the row's full item
    // count, so that dresses[3] exists and is locked.
    dresses.assign(static_cast<std::size_t>(LookOfScene("CasualLook")->categories[0].items), true);
    const auto before = progress->countItems("CasualLook");
    // Opening one dress raises the open count by one and leaves the total alone.
    dresses[3] = false;
    const auto after = progress->countItems("CasualLook");
    EXPECT_EQ(after.open, before.open + 1);
    EXPECT_EQ(after.all, before.all);
    // The card's text was written earlier, so Show has to run again before it can match the new
    // count.
    progress->Show();
    EXPECT_EQ(progress->cards[0].cardItems->text, LookCardProgress::ItemsText(after));
}

}  // namespace
