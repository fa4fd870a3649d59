// What a player sees of each look scene, checked on the objects that are drawn: one item
// strip at a time, the highlight on what the model wears, and no image without a picture,
// whatever the player puts on and through the whole battle.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/build_list.h"
#include "core/look_plan.h"
#include "core/save_data.h"
#include "studio/casual_look.h"
#include "studio/indian_lehnga_look.h"
#include "studio/mordran_look.h"
#include "studio/sarhee_dress_up.h"
#include "game_content_fixture.h"
#include "look_cases.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/input/input.h"
#include "platform/engine/time.h"
#include "studio/outfit_book.h"
#include "studio/studio_tools.h"

namespace {

// The path of every image that would be drawn without a picture.
std::vector<std::string> BlankImagesShown() {
    std::vector<std::string> blank;
    engine::VisitDrawOrder([&](engine::Widget& w, const std::optional<engine::CanvasRect>&) {
        const auto* image = dynamic_cast<const engine::Image*>(&w);
        if (!image || image->sprite || image->color.a <= 0.0f || image->fillAmount() <= 0.0f) return;
        std::string path = w.gameObject().name;
        for (const engine::GameObject* p = w.gameObject().parent(); p; p = p->parent()) path = p->name + "/" + path;
        blank.push_back(path);
    });
    return blank;
}

using contenttest::Looks;

template <class Case>
class LookPlayerViewTest : public contenttest::GameContentTest {
protected:
    using Look = typename Case::Look;

    void StartLook() {
        Start(std::string(Case::Content().scene));
        look = Find(std::string(Case::Content().controller))->template GetComponent<Look>();
        ASSERT_NE(look, nullptr);
    }
    std::span<const CategoryRow> rows() const { return Case::Content().categories; }
    int categories() const { return static_cast<int>(rows().size()); }
    // Item `i` of category `c`, as the catalogue found it under its strip.
    engine::GameObject& Item(int c, int i) {
        const ItemButtons& items = look->itemLists[static_cast<std::size_t>(c)];
        return items.at(static_cast<std::size_t>(i))->gameObject();
    }
    // The versus search, then the start button, then the studio.
    void EnterStudio() {
        Run(4.5);
        ASSERT_TRUE(look->battle.oppElements.LetsStartBtn->activeInHierarchy());
        look->battle.oppElements.LetsStartBtn->template GetComponent<engine::Button>()->Click();
        Run(2.2);
    }
    // The categories whose item strip is shown (itself and its parents).
    std::vector<int> StripsShown() {
        std::vector<int> shown;
        for (int c = 0; c < categories(); ++c)
            if (look->scrollers[static_cast<std::size_t>(c)]->activeInHierarchy())
                shown.push_back(c);
        return shown;
    }
    // The positions of category `c` that show the selected background.
    std::vector<int> Highlighted(int c) {
        std::vector<int> on;
        const ItemButtons& items = look->itemLists[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->btnBG->sprite == look->selectionSelectedSprite) on.push_back(static_cast<int>(i));
        return on;
    }
    engine::Image& Layer(int c) { return *look->layers[static_cast<std::size_t>(c)]; }
    // The position the model wears in category `c` as one entry, or none.
    std::vector<int> Worn(int c) {
        const engine::Image& layer = Layer(c);
        if (!layer.gameObject().activeSelf()) return {};
        const auto& pictures = look->itemSprites[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i] == layer.sprite) return {static_cast<int>(i)};
        return {};
    }
    void ExpectNoBlankImage(const std::string& when) {
        const std::vector<std::string> blank = BlankImagesShown();
        EXPECT_TRUE(blank.empty()) << when << ": " << blank.size() << " shown without a picture, the first "
                                   << (blank.empty() ? "" : blank.front());
    }

    Look* look = nullptr;
};
TYPED_TEST_SUITE(LookPlayerViewTest, Looks);

TYPED_TEST(LookPlayerViewTest, OneStripActiveAtStart) {
    this->StartLook();
    EXPECT_EQ(this->StripsShown(), std::vector<int>{0}) << "under the versus panel";
    this->EnterStudio();
    EXPECT_EQ(this->StripsShown(), std::vector<int>{0}) << "when the studio opens";
    // Still one at a time as the player goes through the tabs and categories.
    this->look->MakeUp(0);
    EXPECT_EQ(this->StripsShown(), std::vector<int>{LookPlan::Of(TypeParam::Content()).makeUpCategory});
    this->look->MakeUp(1);
    EXPECT_EQ(this->StripsShown(), std::vector<int>{0});
    for (int c = 0; c < this->categories(); ++c) {
        this->look->SelectedCatagory(c);
        EXPECT_EQ(this->StripsShown(), std::vector<int>{c});
    }
}

TYPED_TEST(LookPlayerViewTest, TheHighlightFollowsWhatIsWorn) {
    SaveData::Instance().Coins = 0;
    this->StartLook();
    this->EnterStudio();
    // At the start: what she wears from the start, or nothing.
    for (int c = 0; c < this->categories(); ++c) {
        this->look->SelectedCatagory(c);
        const bool worn = this->Layer(c).gameObject().activeSelf();
        EXPECT_EQ(this->Highlighted(c), worn ? std::vector<int>{0} : std::vector<int>{})
            << this->rows()[static_cast<std::size_t>(c)].stem;
    }
    // A free item put on in every category; then a locked one tried without the coins.
    for (int c = 0; c < this->categories(); ++c) {
        this->look->SelectedCatagory(c);
        this->Item(c, 1).template GetComponent<engine::Button>()->Click();
        EXPECT_EQ(this->Highlighted(c), std::vector<int>{1}) << this->rows()[static_cast<std::size_t>(c)].stem;
        this->Item(c, 2).template GetComponent<engine::Button>()->Click();
        EXPECT_TRUE(this->look->uIElements.notEnoughPanel->activeSelf() ||
                    this->look->uIElements.videoNotAvalible->activeSelf());
        this->look->uIElements.notEnoughPanel->SetActive(false);
        this->look->uIElements.videoNotAvalible->SetActive(false);
        EXPECT_EQ(this->Highlighted(c), std::vector<int>{1}) << "after a failed purchase, "
                                                             << this->rows()[static_cast<std::size_t>(c)].stem;
    }
    // Back in each strip: the item worn, or nothing where a later put-on hid the layer (a
    // top hides the dress, a bindi the matha patti).
    for (int c = 0; c < this->categories(); ++c) {
        this->look->SelectedCatagory(c);
        const engine::Image& layer = this->Layer(c);
        const bool worn = layer.gameObject().activeSelf();
        if (worn) {
            EXPECT_EQ(layer.sprite, this->look->itemSprites[static_cast<std::size_t>(c)][1]);
        }
        EXPECT_EQ(this->Highlighted(c), worn ? std::vector<int>{1} : std::vector<int>{})
            << this->rows()[static_cast<std::size_t>(c)].stem;
    }
}

TYPED_TEST(LookPlayerViewTest, TheHighlightFollowsWhatTheStudioToolsPutOn) {
    this->StartLook();
    this->EnterStudio();
    StudioTools& tools = *this->Find("StudioTools")->template GetComponent<StudioTools>();
    OutfitBook::ResetShared();
    auto& slots = OutfitBook::Shared().Of(tools.look->gameObject().name);
    // In each strip, a free item tapped first, so that the frame has somewhere to stay behind.
    for (int c = 0; c < this->categories(); ++c) {
        SCOPED_TRACE(this->rows()[static_cast<std::size_t>(c)].stem);
        this->look->SelectedCatagory(c);
        this->Item(c, 1).template GetComponent<engine::Button>()->Click();
        this->Run(0.1);
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            engine::Random::InitState(seed + 10 * static_cast<std::uint32_t>(c));
            tools.Randomise();
            this->Run(0.1);
            EXPECT_EQ(this->Highlighted(c), this->Worn(c)) << "after the dice, seed " << seed;
        }
        tools.Undo();
        EXPECT_EQ(this->Highlighted(c), this->Worn(c)) << "after an undo";
        tools.Undo();
        EXPECT_EQ(this->Highlighted(c), this->Worn(c)) << "after a second undo";
        tools.Redo();
        EXPECT_EQ(this->Highlighted(c), this->Worn(c)) << "after a redo";
        // A locked item held and let go: the frame is back on what is worn.
        const ItemButtons& items = this->look->itemLists[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i]->isLocked) continue;
            tools.TryOn(c, static_cast<int>(i));
            tools.EndTryOn();
            EXPECT_EQ(this->Highlighted(c), this->Worn(c)) << "after trying on item " << i;
            break;
        }
        // An outfit that wears the strip's first item, put back from the wardrobe.
        this->Item(c, 1).template GetComponent<engine::Button>()->Click();
        slots[0] = SavedOutfit{"First", {{this->Layer(c).gameObject().name, 0}}, ""};
        tools.WearOutfit(0);
        EXPECT_EQ(this->Highlighted(c), this->Worn(c)) << "after wearing an outfit";
        EXPECT_EQ(this->Worn(c), std::vector<int>{0});
    }
    OutfitBook::ResetShared();
}

TYPED_TEST(LookPlayerViewTest, NoImageWithoutAPictureIsDrawn) {
    this->StartLook();
    this->ExpectNoBlankImage("at the start");
    this->EnterStudio();
    this->ExpectNoBlankImage("in the studio");
    // Every category opened and its second item (a free one) put on, one after the other.
    for (int c = 0; c < this->categories(); ++c) {
        this->look->SelectedCatagory(c);
        this->Item(c, 1).template GetComponent<engine::Button>()->Click();
        this->Run(0.6);
        this->ExpectNoBlankImage(std::string("after putting on a ") + std::string(this->rows()[static_cast<std::size_t>(c)].stem));
    }
    ASSERT_TRUE(this->look->uIElements.sheIsReady->activeInHierarchy());
    this->look->Submit();
    for (double t = 0.0; t < 21.0; t += 1.5) {
        this->Run(1.5);
        this->ExpectNoBlankImage("in the battle, " + std::to_string(t + 1.5) + " s after the submit");
    }
    EXPECT_TRUE(this->look->uIElements.LevelComplete->activeInHierarchy());
}

TYPED_TEST(LookPlayerViewTest, TheSearchLineGoesOnceTheOpponentIsFound) {
    this->StartLook();
    const auto& search = this->look->battle.oppElements.SearchText;
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->activeInHierarchy());
    this->Run(4.5);
    EXPECT_TRUE(this->look->battle.oppElements.LetsStartBtn->activeInHierarchy());
    EXPECT_FALSE(search->activeSelf());
}

// The close-up brings her head up to where the versus banner runs: the banner steps aside
// while a close-up category is open, so that nothing of her hair (a bun's top) is hidden, and
// is back with every full-figure one.
TYPED_TEST(LookPlayerViewTest, TheVersusBannerLeavesTheCloseUpToHerHead) {
    this->StartLook();
    this->EnterStudio();
    const engine::GameObject& banner = this->look->battle.VsAnim->gameObject();
    ASSERT_TRUE(banner.activeInHierarchy());
    for (int c = 0; c < this->categories(); ++c) {
        this->look->SelectedCatagory(c);
        this->Run(0.6);
        const bool closeUp = this->rows()[static_cast<std::size_t>(c)].view == ViewPosition::CloseUp;
        EXPECT_EQ(banner.activeInHierarchy(), !closeUp) << this->rows()[static_cast<std::size_t>(c)].stem;
    }
    // Either tab group opens on a full-figure category, with the banner back.
    for (const int tab : {0, 1}) {
        this->look->SelectedCatagory(this->look->Definition().IndexOf("Hair"));
        this->look->MakeUp(tab);
        EXPECT_TRUE(banner.activeInHierarchy()) << tab;
    }
}

// The level-complete panel says how the look ended: the battle's result as the path that ran
// paid it (2000 coins for a win, 500 for a loss), or the finish without a battle.
TYPED_TEST(LookPlayerViewTest, TheResultLineSaysHowTheLookEnded) {
    for (const bool battle : {true, false}) {
        SCOPED_TRACE(battle ? "battle" : "finish");
        SaveData::Instance().Coins = 0;
        this->StartLook();
        this->EnterStudio();
        for (int c = 0; c < this->categories(); ++c) {
            this->look->SelectedCatagory(c);
            this->Item(c, 1).template GetComponent<engine::Button>()->Click();
        }
        ASSERT_TRUE(this->look->uIElements.sheIsReady->activeInHierarchy());
        const int before = SaveData::Instance().Coins;
        if (battle) this->look->Submit();
        else this->look->SheIsReady();
        this->Run(22.0);
        ASSERT_TRUE(this->look->uIElements.LevelComplete->activeInHierarchy());
        const int paid = SaveData::Instance().Coins - before;
        const std::string line = this->look->uIElements.ResultText->text;
        if (!battle) EXPECT_EQ(line, "Ready for the show!");
        else if (paid == 2000) EXPECT_EQ(line, "You won!");
        else EXPECT_EQ(line, "Runner-up") << paid;
        EXPECT_TRUE(this->look->uIElements.ResultText->gameObject().activeInHierarchy());
    }
}

class ScenePlayerViewTest : public contenttest::GameContentTest {};

TEST_F(ScenePlayerViewTest, NoSceneOfTheBuildDrawsAnImageWithoutAPicture) {
    auto& eng = engine::Engine::Get();
    eng.SetBuildList(content::BuildList());
    for (const auto& entry : content::BuildList()) {
        ASSERT_TRUE(eng.LoadSceneNow(entry.name)) << entry.name;
        for (int step = 0; step < 4; ++step) {
            const std::vector<std::string> blank = BlankImagesShown();
            EXPECT_TRUE(blank.empty()) << entry.name << ": " << blank.size() << " shown without a picture, the first "
                                       << (blank.empty() ? "" : blank.front());
            Run(1.0);
        }
    }
}

}  // namespace
