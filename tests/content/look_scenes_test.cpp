#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "content/look_art_layout.h"
#include "core/json_record_writer.h"
#include "content/look_scenes.h"
#include "game_content_fixture.h"
#include "look_cases.h"
#include "platform/input/input.h"
#include "platform/files/json.h"
#include "platform/headless/script.h"
#include "ads/simulated/simulated_advert_overlay.h"
#include "platform/engine/time.h"

namespace {

using contenttest::Looks;

template <class Case>
class LookScenesTest : public contenttest::GameContentTest {
protected:
    using Look = typename Case::Look;

    void StartLook() {
        Start(Case::Content().sceneName);
        controller = Find(Case::Content().controllerName)->template GetComponent<Look>();
        ASSERT_NE(controller, nullptr);
    }
    const LookTable<Look>& table() const { return Look::Table(); }
    int categories() const { return static_cast<int>(table().categories.size()); }
    ItemButtons& items(int c) { return controller->*(table().categories[static_cast<std::size_t>(c)].items); }
    LockList& locks(int c) {
        auto& record = *(SaveData::Instance().*(table().lockRecord));
        return record.*(table().categories[static_cast<std::size_t>(c)].lockList);
    }
    engine::Json savedFile() {
        std::ifstream in(dataDir / "SavedGame.json");
        std::stringstream text;
        text << in.rdbuf();
        return engine::Json::parse(text.str());
    }
    static glm::vec2 centreOf(const engine::GameObject& o) { return engine::RectOf(*o.GetComponent<engine::Widget>()).centre; }
    // The press that lands at the centre of `o` reaches its own button.
    static bool pressable(const engine::GameObject& o) {
        return engine::Input::ButtonAt(centreOf(o)) == o.GetComponent<engine::Button>();
    }

    Look* controller = nullptr;
};
TYPED_TEST_SUITE(LookScenesTest, Looks);

TYPED_TEST(LookScenesTest, EveryCategoryHoldsTenToThirtyItemsAndOneHoldsTwentyOrMore) {
    this->StartLook();
    ASSERT_EQ(this->categories(), static_cast<int>(TypeParam::Content().categories.size()));
    int longest = 0;
    for (int c = 0; c < this->categories(); ++c) {
        const int n = static_cast<int>(this->items(c).size());
        EXPECT_GE(n, 10) << c;
        EXPECT_LE(n, 30) << c;
        EXPECT_EQ(n, TypeParam::Content().categories[static_cast<std::size_t>(c)].items);
        longest = std::max(longest, n);
    }
    EXPECT_GE(longest, 20);
}

TYPED_TEST(LookScenesTest, TheFirstItemIsFreeAndTheOthersMixFreeCoinAndAdvertItems) {
    this->StartLook();
    int free = 0, coins = 0, video = 0;
    for (int c = 0; c < this->categories(); ++c) {
        const auto& list = this->items(c);
        ASSERT_FALSE(list.empty());
        EXPECT_FALSE(list[0]->isLocked) << c;
        for (const auto& item : list) {
            if (!item->isLocked) ++free;
            else if (item->videoUnlock) ++video;
            else if (item->coinsUnlock) {
                ++coins;
                EXPECT_GE(item->requiredCoins, 100);
                EXPECT_LE(item->requiredCoins, 3000);
            } else {
                ADD_FAILURE() << "item locked with no way to unlock it in category " << c;
            }
        }
    }
    EXPECT_GT(free, 0);
    EXPECT_GT(coins, 0);
    EXPECT_GT(video, 0);
}

TYPED_TEST(LookScenesTest, TheStartFillsAndSavesEveryLockListFromTheItemButtons) {
    this->StartLook();
    const engine::Json file = this->savedFile();
    for (int c = 0; c < this->categories(); ++c) {
        SCOPED_TRACE(c);
        const auto& list = this->items(c);
        const LockList& lockList = this->locks(c);
        ASSERT_EQ(lockList.size(), list.size());
        // A first run takes the scene's default locks.
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i) EXPECT_EQ(lockList[static_cast<std::size_t>(i)], content::OfferAt(i, n).isLocked);
    }
    // The file holds the record as it is in memory, these lists with it.
    EXPECT_EQ(file, engine::Json::parse(JsonRecordWriter::ToText(SaveData::Instance())));
}

TYPED_TEST(LookScenesTest, EveryReferenceTheControllerNeedsIsFilled) {
    this->StartLook();
    auto& look = *this->controller;
    const auto& ui = look.uIElements;
    const auto& op = look.oppElements;
    for (bool present : {bool(look.TotalCoins), bool(look.CharactorMover), bool(look.OpponentMover), bool(look.CompareButton),
                         bool(look.VoteScore), bool(look.Confetti), bool(look.LoadingPanel), bool(look.fillBar),
                         bool(look.charfillbar), bool(look.VsAnim), bool(look.coinsAdder), bool(look.ItemPartical),
                         bool(ui.aLLScrollers), bool(ui.MakeUpScrolleers), bool(ui.DressUpScroller), bool(ui.videoNotAvalible),
                         bool(ui.notEnoughPanel), bool(ui.CoinSlot), bool(ui.VideoSlot), bool(ui.LevelComplete), bool(ui.AdPenl),
                         bool(ui.unEquip), bool(ui.sheIsReady), bool(op.comparePanel), bool(op.GamePanel),
                         bool(op.JudgementPanel), bool(op.LetsStartBtn), bool(op.botImagevspanel), bool(op.botImageInAnim),
                         bool(op.BotInJudge), bool(op.IdTextvspanel), bool(op.BotIdTextAnim), bool(op.Comparetext),
                         bool(op.playerVoteText), bool(op.oppoVoteText)})
        EXPECT_TRUE(present);
    EXPECT_FALSE(look.botSprites.empty());
    ASSERT_EQ(static_cast<int>(look.CatagoryImage.size()), this->categories());
    EXPECT_EQ(look.CatagoryDefaultSprites.size(), look.CatagoryImage.size());
    EXPECT_EQ(look.CatagorySelectedSprites.size(), look.CatagoryImage.size());
    for (int c = 0; c < this->categories(); ++c) {
        const auto& binding = this->table().categories[static_cast<std::size_t>(c)];
        EXPECT_TRUE(look.CatagoryImage[static_cast<std::size_t>(c)]) << c;
        EXPECT_TRUE(ui.*(binding.scroller.field)) << c;
        EXPECT_TRUE(ui.*(binding.modelImage.field)) << c;
        EXPECT_EQ((look.*(binding.sprites)).size(), this->items(c).size()) << c;
        for (auto layer : binding.hidesOnPutOn) EXPECT_TRUE(ui.*layer);
        for (auto layer : binding.showsOnPutOn) EXPECT_TRUE(ui.*layer);
    }
    for (const auto& row : this->table().OpponentRows()) EXPECT_TRUE(op.*(row.image));
    // Named by the fields that refer to them.
    EXPECT_EQ(ui.dressScroller->name, "dressScroller");
    EXPECT_EQ(op.comparePanel->name, "comparePanel");
    EXPECT_EQ(look.CharactorMover->gameObject().name, "CharactorMover");
}

// A category's fields and the objects the scene gives them are spelled once, in the look's
// table: every object a row's field refers to carries that field's name.
TYPED_TEST(LookScenesTest, EveryObjectARowFieldRefersToIsNamedAfterThatField) {
    this->StartLook();
    const auto& look = *this->controller;
    const auto& ui = look.uIElements;
    const auto& op = look.oppElements;
    int pictures = 0;
    for (int c = 0; c < this->categories(); ++c) {
        const auto& row = this->table().categories[static_cast<std::size_t>(c)];
        SCOPED_TRACE(row.scroller.name);
        ASSERT_TRUE(ui.*(row.scroller.field));
        EXPECT_EQ((ui.*(row.scroller.field))->name, row.scroller.name);
        ASSERT_TRUE(ui.*(row.modelImage.field));
        EXPECT_EQ((ui.*(row.modelImage.field))->gameObject().name, row.modelImage.name);
        if (!row.opponent.image) continue;
        ++pictures;
        ASSERT_TRUE(op.*(row.opponent.image.field));
        EXPECT_EQ((op.*(row.opponent.image.field))->gameObject().name, row.opponent.image.name);
    }
    for (const auto& spare : TypeParam::Content().spareOpponentImages) {
        ASSERT_TRUE(op.*(spare.image.field));
        EXPECT_EQ((op.*(spare.image.field))->gameObject().name, spare.image.name);
    }
    // The opponent's dressing order names each category she can wear exactly once.
    const auto rows = this->table().OpponentRows();
    EXPECT_EQ(static_cast<int>(rows.size()), pictures);
    std::set<const void*> images;
    for (const auto& row : rows) images.insert(&(op.*(row.image)));
    EXPECT_EQ(images.size(), rows.size());
}

// What the builder and the controller both read from a row: the backdrop stands behind the
// stage, and what is worn at start shows on the model with its rank at 1.
TYPED_TEST(LookScenesTest, TheBackdropAndWhatIsWornAtStartFollowTheirRows) {
    this->StartLook();
    const auto& look = *this->controller;
    int backdrops = 0;
    for (int c = 0; c < this->categories(); ++c) {
        const auto& row = this->table().categories[static_cast<std::size_t>(c)];
        SCOPED_TRACE(row.scroller.name);
        const engine::Image& layer = *(look.uIElements.*(row.modelImage.field));
        const bool onModel = layer.gameObject().parent() == &look.CharactorMover->gameObject();
        EXPECT_EQ(onModel, !row.backdrop);
        backdrops += row.backdrop;
        if (row.backdrop) continue;
        EXPECT_EQ(layer.gameObject().activeSelf(), row.wornAtStart);
        if (row.wornAtStart) EXPECT_EQ(look.*(row.rank), 1);
    }
    EXPECT_EQ(backdrops, 1);
}

TYPED_TEST(LookScenesTest, TheVersusPanelCoversTheStudioAndThenOnlyTheDressStripCanBePressed) {
    this->StartLook();
    auto& look = *this->controller;
    engine::GameObject& firstDress = look.dressList[1]->gameObject();
    EXPECT_EQ(engine::Input::Raycast(this->centreOf(firstDress))->gameObject().name, "comparePanel");
    this->Run(4.5);  // the search ends within 4.2 seconds
    ASSERT_TRUE(look.oppElements.LetsStartBtn->activeInHierarchy());
    ASSERT_TRUE(this->pressable(*look.oppElements.LetsStartBtn));
    look.oppElements.LetsStartBtn->template GetComponent<engine::Button>()->Click();
    this->Run(2.2);
    EXPECT_FALSE(look.oppElements.comparePanel->activeSelf());
    EXPECT_TRUE(this->pressable(firstDress));
    for (int c = 1; c < this->categories(); ++c)
        EXPECT_FALSE(this->pressable(this->items(c)[1]->gameObject())) << c;
    // The hair tab brings its own strip forward and hides the dress strip.
    const auto& rows = TypeParam::Content().categories;
    const auto hair = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return std::string(row.stem) == "hair"; });
    engine::GameObject& hairTab = look.CatagoryImage[static_cast<std::size_t>(hair - rows.begin())]->gameObject();
    ASSERT_TRUE(this->pressable(hairTab));
    hairTab.template GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(this->pressable(look.hairList[1]->gameObject()));
    EXPECT_FALSE(look.dressList[1]->gameObject().activeInHierarchy());
}

TYPED_TEST(LookScenesTest, AScriptedTapDuringAFullScreenAdvertChangesNothing) {
    this->StartLook();
    auto& look = *this->controller;
    this->Run(4.5);
    look.oppElements.LetsStartBtn->template GetComponent<engine::Button>()->Click();
    this->Run(2.2);
    // The free-coins advert is on screen and holds the game.
    look.rewardType = RewardType::Coins;
    int token = 0;
    ASSERT_TRUE(engine::SimulatedAdvertOverlay::Get().Show(
        {"Network A", engine::SimulatedAdvertFormat::Rewarded, 5.0, &token, nullptr, nullptr}));
    engine::GameObject& dress = look.dressList[1]->gameObject();
    const glm::vec2 at = this->centreOf(dress);
    const auto selected = look.selectedIndex;
    const auto coins = SaveData::Instance().Coins;
    engine::HeadlessHost host(60);
    const std::string tap = "tap " + dress.path();
    const auto tapped = engine::RunScript(engine::ParseScript(tap), host);
    EXPECT_FALSE(tapped.ok);
    EXPECT_NE(tapped.error.find("covered by a full-screen advert"), std::string::npos) << tapped.error;
    const std::string click = "click " + std::to_string(at.x) + " " + std::to_string(at.y);
    EXPECT_TRUE(engine::RunScript(engine::ParseScript(click), host).ok);
    EXPECT_EQ(look.rewardType, RewardType::Coins);
    EXPECT_EQ(look.selectedIndex, selected);
    EXPECT_FALSE(look.tempItem);
    EXPECT_EQ(SaveData::Instance().Coins, coins);
    engine::SimulatedAdvertOverlay::Get().CancelFrom(&token);
    // With the advert gone the same tap reaches the item.
    EXPECT_TRUE(engine::RunScript(engine::ParseScript(tap), host).ok);
    EXPECT_EQ(look.selectedIndex, 1);
}

TYPED_TEST(LookScenesTest, AMissingRequiredReferenceIsLoggedAndTheFrameLoopGoesOn) {
    ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(TypeParam::Content().sceneName));
    auto* broken = this->Find(TypeParam::Content().controllerName)->template GetComponent<typename TypeParam::Look>();
    // Gone before the first frame, in which the start sequence writes the coin total.
    broken->TotalCoins = nullptr;
    this->Frames(2);
    EXPECT_TRUE(this->Logged("missing reference"));
    EXPECT_TRUE(this->Logged(TypeParam::Content().controllerName));
    const double before = engine::Time::time;
    this->Run(1.0);
    EXPECT_GT(engine::Time::time, before);
}

}  // namespace
