/*
 * Loads a look through the engine with a scene built in code, and gives typed tests access to its
 * parts. A test first sets itemCounts, editItem or edit, then calls LoadLook, which registers
 * Build under the look's scene name, loads that scene and runs a frame. Build sets look_, so
 * accessors that go through the look work only after that. Sizes and names come from
 * Look::kDefinition, with the category number as the shared index into scrollers, layers, sprites
 * and item lists.
 */
#pragma once
// A small look scene for any of the four looks, built from the look's own definition the
// way the scene editor would: every category gets a shown scroller with item buttons Item0..,
// pictures "c<category>-<position>", a model layer and a tab; the versus panel, the judging
// stage, the sounds and the two models are there too. Tests change the scene before it loads
// through `edit`, and the records before it starts.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include "ads/ad_services.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/outbound_links.h"
#include "core/save_data.h"
#include "motion/coins_adder.h"
#include "motion/mrs_manager.h"
#include "platform/widgets/animation.h"
#include "platform/audio/audio.h"
#include "platform/widgets/button.h"
#include "platform/engine/engine.h"
#include "platform/files/json.h"
#include "platform/widgets/text.h"
#include "studio/casual_look.h"
#include "studio/indian_lehnga_look.h"
#include "studio/mordran_look.h"
#include "studio/sarhee_dress_up.h"
#include "support/engine_fixture.h"

namespace looktest {

using AllLooks = ::testing::Types<IndianLehngaLook, SarheeDressUp, MordranLook, CasualLook>;

// The scene name each look is loaded under in the build.
template <class Look>
const char* SceneNameOf() {
    // The scene name is not always the class name: SarheeDressUp loads as IndianSahreeLook. A type
    // without its own branch gets the last name, so a further look needs a branch here.
    if constexpr (std::is_same_v<Look, IndianLehngaLook>) return "IndianLehngaLook";
    if constexpr (std::is_same_v<Look, SarheeDressUp>) return "IndianSahreeLook";
    if constexpr (std::is_same_v<Look, MordranLook>) return "MordranLook";
    return "CasualLook";
}

// Category 2, position 3 gives "c2-3": the number becomes "2", the letter goes in front, then the
// dash and the position follow. The dash keeps category 1, item 12 apart from category 11, item 2.
inline std::string SpriteName(int category, int position) {
    std::string name = std::to_string(category);
    name.insert(0, 1, 'c');
    name += '-';
    name += std::to_string(position);
    return name;
}

// True when x, y and z each differ by less than 0.001, so rounding in a movement does not fail a
// comparison.
inline bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-3f)); }

// The opponent's layer of the category whose row names it `layer`.
template <class Look>
engine::Ref<engine::Image>& OpponentLayerOf(Look& look, std::string_view layer) {
    // The row's index is also the index of its image. The reference itself is returned, so a test
    // can clear or replace it, and an unknown name throws because there is no reference to give
    // back.
    const auto& rows = Look::kDefinition.categories;
    for (std::size_t c = 0; c < rows.size(); ++c)
        if (rows[c].opponentLayer == layer) return look.battle.oppElements.images[c];
    throw engine::MissingReference("no opponent layer " + std::string(layer));
}

// Sets every rank of the look to `rank`.
template <class Look>
void SetAllRanks(Look& look, std::int32_t rank) {
    for (std::int32_t& r : look.ranks) r = rank;
}

// Each test runs once per look in the type list. Changes to the scene belong before LoadLook, and
// changes made through look() after it.
template <class Look>
class LookSceneTest : public testsupport::EngineTest {
protected:
    using Category = typename Look::SelectedItem;

    void SetUp() override {
        EngineTest::SetUp();
        // The save path, the save data and the game manager are shared by the whole program, so
        // they go back to their first values before a test touches them.
        NVO_SaveLoad::ResetFilePath();
        SaveData::Instance().ResetToCreationValues();
        GameManager::Instance().ResetToCreationValues();
        // Kept as a copy so that a test may change the shared links freely; TearDown puts it back.
        savedLinks = OutboundLinks::Shared();
        // Five items in each category unless the test changes an entry before LoadLook. Build
        // reads one entry per category, so the list must not get shorter.
        itemCounts.assign(Look::kDefinition.categories.size(), 5);
    }
    void TearDown() override {
        // The engine goes down before the links are restored, so anything that runs as the scene
        // ends still sees the links the test set.
        EngineTest::TearDown();
        OutboundLinks::Shared() = savedLinks;
        NVO_SaveLoad::ResetFilePath();
    }

    static int Value(Category c) { return static_cast<int>(c); }
    static int CategoryCount() { return Look::kDefinition.CategoryCount(); }
    static const CategoryRow& Row(int c) { return Look::kDefinition.categories[static_cast<std::size_t>(c)]; }

    // Builds the scene, loads it and runs the first frame, in which the look starts.
    void LoadLook() {
        // MainMenu is registered as an empty scene, so loading it by name works without building a
        // menu. The look's entry captures the fixture, which has to outlive the load.
        engine::Engine::Get().SetBuildList({
            {"MainMenu", [](engine::Scene&) {}},
            {SceneNameOf<Look>(), [this](engine::Scene& s) { Build(s); }},
        });
        // A failed assertion here returns from LoadLook only, not from the test that called it.
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(SceneNameOf<Look>()));
        Frames(1);
    }

    // look_ is null until Build has run, so this and the accessors built on it need LoadLook
    // first.
    Look& look() { return *look_; }
    auto& ui() { return look_->uIElements; }
    auto& opponent() { return look_->battle.oppElements; }
    LookBattle& battle() { return look_->battle; }
    engine::GameObject& Scroller(int c) { return *look().scrollers[static_cast<std::size_t>(c)]; }
    engine::Image& Layer(int c) { return *look().layers[static_cast<std::size_t>(c)]; }
    ItemButtons& Items(int c) { return look().itemLists[static_cast<std::size_t>(c)]; }
    ItemInfo& Item(int c, int position) { return *Items(c)[static_cast<std::size_t>(position)]; }
    LockList& Locks(int c) { return look().Locks(c); }
    std::int32_t& Rank(std::string_view name) { return look().RankNamed(name); }
    // A category's parts by the names its row gives them.
    static int CategoryOfLayer(std::string_view layer) { return Look::kDefinition.IndexOfLayer(layer); }
    // Gives the first row with that scroller, or -1 when no row has it, which is not a valid
    // index.
    static int CategoryOfScroller(std::string_view scroller) {
        for (int c = 0; c < CategoryCount(); ++c)
            if (Row(c).scroller == scroller) return c;
        return -1;
    }
    engine::Image& LayerNamed(std::string_view layer) { return Layer(CategoryOfLayer(layer)); }
    engine::Ref<engine::Image>& OpponentLayerNamed(std::string_view layer) { return OpponentLayerOf(look(), layer); }
    engine::GameObject& ScrollerNamed(std::string_view scroller) { return Scroller(CategoryOfScroller(scroller)); }
    // Every rank of the look, with its name, in the plan's order.
    static const std::vector<std::string_view>& RankNames() { return LookPlan::Of(Look::kDefinition).rankNames; }
    bool Flag(std::string_view name) { return look().ReadinessNamed(name); }
    // The model is the object that carries the mover; the category layers hang below it.
    engine::GameObject& Model() { return look().CharactorMover->gameObject(); }
    engine::GameObject& OpponentModel() { return look().battle.OpponentMover->gameObject(); }

    // Opens the category as its tab does, then presses the item's button.
    void PutOn(int c, int position) {
        look().SelectedCatagory(c);
        // A button that refuses the click fails here with the item and category named, instead of
        // later as a wrong picture.
        ASSERT_TRUE(Item(c, position).itemBtn->Click()) << "item " << position << " of category " << c;
    }

    // Reads the file from disk on each call, so a test sees what was really written and not what
    // SaveData holds in memory.
    engine::Json SavedFile() const {
        std::ifstream in(dataDir / "SavedGame.json");
        std::stringstream text;
        text << in.rdbuf();
        return engine::Json::parse(text.str());
    }

    // What the scene looks like before it loads; tests change these first.
    std::vector<int> itemCounts;
    // Called once per item after its parts are wired, so it can change or clear any of them.
    std::function<void(int category, int position, ItemInfo&)> editItem;
    // Called at the end of Build, when every part exists, and before the look's first frame.
    std::function<void(Look&)> edit;
    OutboundLinks savedLinks;

private:
    // Visibility is set before the object is returned, so With adds its component to an object
    // that is already shown or hidden.
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name, bool shown = true) {
        engine::GameObject& child = parent.AddChild(name);
        child.SetActive(shown);
        return child;
    }
    template <class T>
    T* With(engine::GameObject& parent, const std::string& name, bool shown = true) {
        // The pointer is for wiring the look's fields; the component belongs to its game object.
        return &Child(parent, name, shown).template AddComponent<T>();
    }

    void Build(engine::Scene& s) {
        auto& root = s.CreateObject("Look");
        look_ = &root.AddComponent<Look>();
        Look& l = *look_;
        // The order matters: BuildCategories hangs strips on the scroller panel and layers on the
        // model, and BuildBattle hangs layers on the opponent, all of which BuildStudio makes.
        BuildStudio(root, l);
        BuildCategories(l);
        BuildBattle(root, l);
        if (edit) edit(l);
    }

    void BuildStudio(engine::GameObject& root, Look& l) {
        auto& u = l.uIElements;
        auto& studio = Child(root, "GamePanel");
        l.battle.oppElements.GamePanel = &studio;
        u.aLLScrollers = &Child(studio, "aLLScrollers");
        u.DressUpScroller = &Child(*u.aLLScrollers, "DressUpScroller");
        u.MakeUpScrolleers = &Child(*u.aLLScrollers, "MakeUpScrolleers");
        // Panels the look opens during play start hidden, so a test that finds one active knows
        // the look opened it.
        u.AdPenl = &Child(root, "AdPenl", false);
        u.unEquip = &Child(studio, "unEquip", false);
        u.sheIsReady = &Child(studio, "sheIsReady", false);
        u.notEnoughPanel = &Child(root, "notEnoughPanel", false);
        u.videoNotAvalible = &Child(root, "videoNotAvalible", false);
        u.CoinSlot = &Child(root, "CoinSlot");
        u.VideoSlot = &Child(root, "VideoSlot");
        u.LevelComplete = &Child(root, "LevelComplete", false);
        l.TotalCoins = With<engine::Text>(root, "TotalCoins");
        // Each name serves both as the object's name and as the key SoundField uses to find the
        // field.
        for (const char* name : {"itemSelectSFX", "purchaseSFX", "CategorySFX", "CoinsSFX", "winSFX", "LoseSFX",
                                 "VoteCatSFX", "VoteGivenSFX"}) {
            auto* source = With<engine::AudioSource>(root, name);
            SoundField(l, name) = source;
        }
        l.ItemPartical = With<engine::ParticleSystem>(root, "ItemPartical");
        l.battle.Confetti = &Child(root, "Confetti", false);
        // Two plainly different names, so a test can tell from the sprite whether something is
        // selected.
        l.selectionSelectedSprite = "selected";
        l.selectionDefaultSprite = "default";
        l.CharactorMover = With<MRS_Manager>(root, "CharactorMover");
        // The opponent starts hidden while the player's model starts shown.
        l.battle.OpponentMover = With<MRS_Manager>(root, "OpponentMover", false);
        l.coinsAdder = With<CoinsAdder>(root, "coinsAdder");
        l.LoadingPanel = &Child(root, "LoadingPanel", false);
        l.fillBar = With<engine::Image>(*l.LoadingPanel, "fillBar");
        l.charfillbar = With<engine::Image>(*l.LoadingPanel, "charfillbar");
    }

    // Returns the field itself so the caller can assign to it. VoteGivenSFX is the fall-through,
    // so a new sound needs both a place in the list of names and a branch here, or it would
    // overwrite that field.
    static engine::Ref<engine::AudioSource>& SoundField(Look& l, const std::string& name) {
        if (name == "itemSelectSFX") return l.itemSelectSFX;
        if (name == "purchaseSFX") return l.purchaseSFX;
        if (name == "CategorySFX") return l.CategorySFX;
        if (name == "CoinsSFX") return l.CoinsSFX;
        if (name == "winSFX") return l.battle.winSFX;
        if (name == "LoseSFX") return l.battle.LoseSFX;
        if (name == "VoteCatSFX") return l.battle.VoteCatSFX;
        return l.battle.VoteGivenSFX;
    }

    void BuildCategories(Look& l) {
        auto& model = l.CharactorMover->gameObject();
        for (int c = 0; c < CategoryCount(); ++c) {
            const auto at = static_cast<std::size_t>(c);
            const CategoryRow& row = Row(c);
            auto& strip = Child(*l.uIElements.aLLScrollers, "scroller" + std::to_string(c));
            // Scrollers, layers and sprites are written by index, so the look must already hold a
            // slot for each category. The tab lists below grow by one per round instead, which
            // keeps entry c with category c.
            l.scrollers[at] = &strip;
            l.layers[at] = With<engine::Image>(model, "layer" + std::to_string(c));
            auto& sprites = l.itemSprites[at];
            // Pictures and buttons are added in pairs, so sprite i belongs to Item i. A count of 0
            // leaves an empty strip and no sprites, a case the check for the starting picture
            // allows for.
            for (int i = 0; i < itemCounts[static_cast<std::size_t>(c)]; ++i) {
                sprites.push_back(SpriteName(c, i));
                BuildItem(strip, c, i);
            }
            // What the model wears from the start shows its first item, as in the built scenes.
            if (row.wornAtStart && !sprites.empty()) l.layers[at]->sprite = sprites.front();
            auto& tab = *With<engine::Image>(*l.uIElements.aLLScrollers, "CatagoryImage" + std::to_string(c));
            l.CatagoryImage.push_back(&tab);
            l.CatagoryDefaultSprites.push_back("tab" + std::to_string(c));
            l.CatagorySelectedSprites.push_back("tab" + std::to_string(c) + "-on");
        }
    }

    void BuildItem(engine::GameObject& strip, int c, int i) {
        engine::GameObject& button = Child(strip, "Item" + std::to_string(i));
        auto& info = button.template AddComponent<ItemInfo>();
        info.itemBtn = &button.template AddComponent<engine::Button>();
        info.btnBG = &button.template AddComponent<engine::Image>();
        info.itemIcon = With<engine::Image>(button, "itemIcon");
        // Differs from every name SpriteName makes, so a test can see whether the look replaced
        // the icon with the item's own picture.
        info.itemIcon->sprite = "editor-icon";
        info.videoBtn = &Child(button, "videoBtn", false);
        info.coinSlot = &Child(button, "coinSlot", false);
        info.unlockCoins = With<engine::Text>(*info.coinSlot, "unlockCoins");
        if (editItem) editItem(c, i, info);
    }

    void BuildBattle(engine::GameObject& root, Look& l) {
        auto& o = l.battle.oppElements;
        auto& b = l.battle;
        o.comparePanel = &Child(root, "comparePanel", false);
        o.LetsStartBtn = &Child(*o.comparePanel, "LetsStartBtn", false);
        o.botImagevspanel = With<engine::Image>(*o.comparePanel, "botImagevspanel");
        o.IdTextvspanel = With<engine::Text>(*o.comparePanel, "IdTextvspanel");
        b.VsAnim = With<engine::Animator>(root, "VsAnim");
        // The animator is switched off while its object stays shown, so the animation does not
        // play until something enables it.
        b.VsAnim->SetEnabled(false);
        o.botImageInAnim = With<engine::Image>(b.VsAnim->gameObject(), "botImageInAnim");
        o.BotIdTextAnim = With<engine::Text>(b.VsAnim->gameObject(), "BotIdTextAnim");
        o.JudgementPanel = &Child(root, "JudgementPanel", false);
        o.BotInJudge = With<engine::Image>(*o.JudgementPanel, "BotInJudge");
        o.Comparetext = With<engine::Text>(*o.JudgementPanel, "Comparetext");
        o.playerVoteText = With<engine::Text>(*o.JudgementPanel, "playerVoteText");
        o.oppoVoteText = With<engine::Text>(*o.JudgementPanel, "oppoVoteText");
        b.CompareButton = With<engine::AnimationClipPlayer>(*o.JudgementPanel, "CompareButton");
        b.VoteScore = With<engine::AnimationClipPlayer>(*o.JudgementPanel, "VoteScore", false);
        b.botSprites = {"bot0", "bot1", "bot2", "bot3", "bot4"};
        b.SubmitBGSprites = "judging-backdrop";
        int k = 0;
        // k counts places in the opponent's order and c is the category. If the order began with
        // category 4, that category would get "oppo0", stored at images[4]. A category missing
        // from the order is given no layer, and the layers made here start hidden.
        for (const int c : LookPlan::Of(Look::kDefinition).opponentOrder)
            o.images[static_cast<std::size_t>(c)] =
                With<engine::Image>(b.OpponentMover->gameObject(), "oppo" + std::to_string(k++), false);
    }

    // Owned by the scene's object, not by the fixture; Build points it at the look it has just
    // made.
    Look* look_ = nullptr;
};

}  // namespace looktest
