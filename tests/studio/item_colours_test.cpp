// The colours of items: the palette a worn item opens, the choice kept beside the save, and
// the strip filter's choices; small scenes built here.
#include <gtest/gtest.h>

#include "core/item_colours.h"
#include "core/item_details.h"
#include "core/player_extras.h"
#include "platform/engine/engine.h"
#include "platform/input/focus.h"
#include "platform/widgets/button.h"
#include "studio/colour_palette.h"
#include "studio/item_tooltip.h"
#include "platform/input/input.h"
#include "studio/strip_filter.h"
#include "support/engine_fixture.h"

namespace {

// Clears the shared extras and the filter's kept choices before and after each test, because both
// outlive a single test and a colour or filter left over would change what the next one sees. The
// base fixture goes up first and comes down last, so both resets run while it is in place.
class ItemColoursTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerExtras::ResetShared();
        StripFilter::ResetRun();
    }
    void TearDown() override {
        PlayerExtras::ResetShared();
        StripFilter::ResetRun();
        EngineTest::TearDown();
    }
    // Builds a palette with the full number of swatches and its panel hidden, so a panel that is
    // open later was opened by the test. The palette holds no item until Open is called.
    ColourPalette& Palette() {
        auto& root = Object("Palette");
        auto& palette = root.AddComponent<ColourPalette>();
        palette.palettePanel = &root.AddChild("palettePanel");
        palette.palettePanel->SetActive(false);
        // Swatch i and ring i are added in the same round, since the tests read the two lists by
        // one shared index.
        for (int i = 0; i < ColourPalette::kMostColours; ++i) {
            auto& swatch = palette.palettePanel->AddChild("swatch" + std::to_string(i));
            palette.swatch.emplace_back(&swatch.AddComponent<engine::Image>());
            palette.swatchRing.emplace_back(&swatch.AddChild("swatchRing" + std::to_string(i)));
        }
        palette.paletteName = &palette.palettePanel->AddChild("paletteName").AddComponent<engine::Text>();
        return palette;
    }
};

TEST_F(ItemColoursTest, APaletteShowsTheItemInEachColourAndHandsOnTheOnePressed) {
    ColourPalette& palette = Palette();
    const auto colours = ItemDetails::ColoursOf("lehnga/dress_03");
    std::string chosen;
    // The item is opened already in its third colour, so the ring must start on swatch 2. The item
    // needs at least three colours for colours[2] to exist.
    ASSERT_TRUE(palette.Open("lehnga/dress_03~" + colours[2], [&](const std::string& c) { chosen = c; }));
    EXPECT_TRUE(palette.isOpen());
    EXPECT_EQ(palette.paletteName->text, ItemDetails::NameOf("lehnga/dress_03"));
    // Walks past the item's own colours on purpose: swatches from colours.size() upward have to be
    // hidden, or an earlier item's pictures could stay on view.
    for (std::size_t i = 0; i < palette.swatch.size(); ++i) {
        EXPECT_EQ(palette.swatch[i]->gameObject().activeSelf(), i < colours.size());
        if (i < colours.size()) {
            EXPECT_EQ(palette.swatch[i]->sprite.name, ItemDetails::InColour("lehnga/dress_03", colours[i]));
        }
        EXPECT_EQ(palette.swatchRing[i]->activeSelf(), i == 2) << i;
    }
    // Choosing moves the ring from swatch 2 to swatch 1 and calls the callback given to Open.
    palette.Choose(1);
    EXPECT_EQ(chosen, colours[1]);
    EXPECT_TRUE(palette.swatchRing[1]->activeSelf());
    EXPECT_FALSE(palette.swatchRing[2]->activeSelf());
    // Once closed, a press must not reach the callback, so the last choice stays colours[1] and
    // does not become colours[3].
    palette.Close();
    palette.Choose(3);
    EXPECT_EQ(chosen, colours[1]);
}

TEST_F(ItemColoursTest, AnItemOfOneColourOpensNoPalette) {
    ColourPalette& palette = Palette();
    // With one colour there is nothing to choose, so Open returns false and leaves the panel
    // hidden. The callback does nothing because it is not expected to run.
    EXPECT_FALSE(palette.Open("lehnga/background_01", [](const std::string&) {}));
    EXPECT_FALSE(palette.isOpen());
}

TEST_F(ItemColoursTest, AChosenColourIsKeptBesideTheSaveAndItsOwnColourIsThePictureAsDrawn) {
    const auto colours = ItemDetails::ColoursOf("saree/jhumka_02");
    EXPECT_EQ(ItemColours::Worn("saree/jhumka_02").name, "saree/jhumka_02");
    ASSERT_TRUE(ItemColours::Choose("saree/jhumka_02", colours[3]));
    EXPECT_EQ(ItemColours::Worn("saree/jhumka_02").name, "saree/jhumka_02~" + colours[3]);
    // Drops the copy in memory, so the next lookup has to find the choice where Choose stored it.
    // That lookup names the item in another colour, colours[1], and still gets colours[3]: the
    // part after the tilde does not count when finding the item.
    PlayerExtras::ResetShared();
    EXPECT_EQ(ItemColours::ChosenFor("saree/jhumka_02~" + colours[1]), colours[3]);
    // Following the plain name means going back to the item's own colour. The entry is removed,
    // not kept with an empty value, which is why the whole map is expected to be empty.
    ItemColours::Follow("saree/jhumka_02");
    EXPECT_EQ(ItemColours::ChosenFor("saree/jhumka_02"), "");
    EXPECT_TRUE(PlayerExtras::Shared().colours.empty());
    EXPECT_TRUE(ItemColours::SameItem("saree/jhumka_02~" + colours[3], "saree/jhumka_02"));
    EXPECT_FALSE(ItemColours::SameItem("saree/jhumka_02", "saree/jhumka_03"));
}

// A strip of six items, the second and fifth locked, inside a scroll view.
class StripFilterTest : public ItemColoursTest {
protected:
    void SetUp() override {
        ItemColoursTest::SetUp();
        auto& root = Object("Look");
        view = &root.AddChild("dressScrollerView").AddComponent<engine::ScrollView>();
        // Item centres run -440, -240, -40, 160, 360 and 560, so the last lies beyond half the
        // view's width of 540 and the strip is wider than what the view shows.
        view->size = {1080.0f, 150.0f};
        view->content = &view->gameObject().AddChild("dressScroller");
        for (int i = 0; i < 6; ++i) {
            auto& object = view->content->AddChild("Item" + std::to_string(i));
            object.transform.localPosition = {-440.0f + 200.0f * static_cast<float>(i), 0.0f, 0.0f};
            auto& item = object.AddComponent<ItemInfo>();
            item.isLocked = i == 1 || i == 4;
            auto& image = object.AddComponent<engine::Image>();
            image.size = {180.0f, 140.0f};
            item.itemIcon = &image;
            item.itemBtn = &object.AddComponent<engine::Button>();
            items.emplace_back(&item);
        }
        filter = &root.AddComponent<StripFilter>();
        filter->look = "CasualLook";
        // The filter is handed the view and the items here, so a test only has to call ShowItems
        // to see the strip laid out again.
        filter->changed = [this] { filter->Apply(*view, items); };
        Frames(1);
    }
    // Lists the positions of the active items in strip order, so a test can compare the whole
    // strip at once.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->gameObject().activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    float X(int i) const { return items[static_cast<std::size_t>(i)]->gameObject().transform.localPosition.x; }

    engine::ScrollView* view = nullptr;
    ItemButtons items;
    StripFilter* filter = nullptr;
};

TEST_F(StripFilterTest, EachChoiceShowsItsItemsSideBySideFromTheStart) {
    struct Case {
        StripFilter::Show show;
        std::vector<int> shown;
    };
    // All comes last so that it has to bring back items hidden by the two choices before it and
    // return them to their first places.
    for (const Case& c : {Case{StripFilter::Show::Owned, {0, 2, 3, 5}}, Case{StripFilter::Show::Locked, {1, 4}},
                          Case{StripFilter::Show::All, {0, 1, 2, 3, 4, 5}}}) {
        filter->ShowItems(static_cast<int>(c.show));
        EXPECT_EQ(Shown(), c.shown);
        // Places count shown items, not positions in the strip. Under Owned, item 5 is the fourth
        // shown (k = 3) and moves from 560 to 160; under Locked, item 4 moves from 360 to -240.
        for (std::size_t k = 0; k < c.shown.size(); ++k) EXPECT_FLOAT_EQ(X(c.shown[k]), -440.0f + 200.0f * static_cast<float>(k));
    }
}

TEST_F(StripFilterTest, TheChoiceIsKeptForTheLookForTheRun) {
    filter->ShowItems(static_cast<int>(StripFilter::Show::Locked));
    // A second filter with the same look name finds the choice without being told, so the choice
    // belongs to the name and not to the component. Renaming that same component then gives All,
    // as nothing was chosen for the other look.
    auto& again = Object("LookAgain").AddComponent<StripFilter>();
    again.look = "CasualLook";
    EXPECT_EQ(again.shown(), StripFilter::Show::Locked);
    again.look = "MordranLook";
    EXPECT_EQ(again.shown(), StripFilter::Show::All);
}

TEST_F(StripFilterTest, AFocusRingOnAHiddenItemMovesToTheFirstShown) {
    // Item 4 is locked, so showing only owned items hides it under the ring; item 0 is the first
    // one left.
    engine::Focus::FocusOn(*items[4]->itemBtn);
    filter->ShowItems(static_cast<int>(StripFilter::Show::Owned));
    EXPECT_EQ(engine::Focus::Focused(), items[0]->itemBtn.get());
    // A ring on an item still shown stays where it is.
    engine::Focus::FocusOn(*items[3]->itemBtn);
    filter->ShowItems(static_cast<int>(StripFilter::Show::All));
    EXPECT_EQ(engine::Focus::Focused(), items[3]->itemBtn.get());
}

TEST_F(StripFilterTest, ARestingMouseNamesTheItemUnderIt) {
    auto& tag = Object("Tooltip");
    auto& tooltip = tag.AddComponent<ItemTooltip>();
    tooltip.tooltip = &tag.AddChild("tooltip");
    tooltip.tooltipText = &tooltip.tooltip->AddComponent<engine::Text>();
    // The tooltip's text is found from the icon's sprite name, so the icon needs the name of a
    // known item.
    items[2]->itemIcon->sprite = "lehnga/dress_03";
    const glm::vec2 over = engine::RectOf(*items[2]->itemIcon).centre;
    engine::Input::PointerHover(over);
    Frames(1);
    EXPECT_TRUE(tooltip.tooltip->activeSelf());
    EXPECT_EQ(tooltip.tooltipText->text, ItemDetails::NameOf("lehnga/dress_03"));
    // The tag has to sit above the pointer, where the pointer does not cover it.
    EXPECT_GT(tooltip.tooltip->transform.localPosition.y, over.y);
    // A press ends the hover; so does the mouse leaving.
    engine::Input::PointerDown(over);
    // The press is released before the frame runs, so the tag must stay hidden after a whole click
    // and not only while the button is held.
    engine::Input::PointerUp(over);
    Frames(1);
    EXPECT_FALSE(tooltip.tooltip->activeSelf());
    engine::Input::PointerHover(std::nullopt);
}

}  // namespace
