// Puts a look scene together from the look's definition: the stage
// with the backdrop and the two models, the versus banner, the dressing studio (tabs, item
// strips, coin total, free coins, take-off and ready controls), the judging stage, the versus
// panel, the level-complete panel, the notices, the loading screen and the sounds.
//
// What the player first sees: the versus panel covers everything. Every category strip is
// built shown, stacked in one place (the catalogue is read from the shown strips); once the
// catalogue is built the controller hides all but the dress strip.
#include "content/look_scene_builder.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "battle/look_battle.h"
#include "content/content_builder.h"
#include "content/look_depth_content.h"
#include "content/game_art.h"
#include "content/look_art_layout.h"
#include "content/menu_scenes.h"
#include "content/studio_tools_builder.h"
#include "content/why_sheet_builder.h"
#include "core/look_plan.h"
#include "motion/coins_adder.h"
#include "motion/mrs_manager.h"
#include "motion/scale_ping_pong.h"
#include "motion/ui_animations_manager.h"
#include "motion/visible_with.h"
#include "platform/widgets/animation.h"
#include "studio/look_classes.h"
#include "studio/look_scene_core.h"

namespace content {

namespace {

class LookSceneBuilder {
public:
    LookSceneBuilder(engine::Scene& scene, const LookDefinition& look) : scene_(scene), definition_(look), plan_(LookPlan::Of(look)) {}

    void Build() {
        PlaceGameServices(scene_);
        Music(scene_, "music_look");
        engine::GameObject& root = scene_.CreateObject(std::string(definition_.controller));
        look_ = &AddLookController(root, definition_);
        for (const auto& c : definition_.categories) {
            look_->categoryNames.emplace_back(c.stem);
            look_->choiceNames.push_back(ChoiceName(c.stem));
        }
        look_->homeScene = kMainMenuScene;
        BuildStage(root);
        BuildVersusBanner(root);
        BuildStudio(root);
        BuildJudging(root);
        battle().Confetti = &Picture(root, "Confetti", {0.0f, 0.0f}, kCanvasSize, Pic(Art::Confetti)).gameObject();
        battle().Confetti->SetActive(false);
        BuildVersusPanel(root);
        BuildHome(root);
        BuildLevelComplete(root);
        BuildWhySheet(root, *look_, [look = look_] { look->HideWhy(); });
        ui().notEnoughPanel = &MessagePanel(root, "notEnoughPanel", "Not enough coins", "CloseNotEnoughPanel");
        ui().videoNotAvalible =
            &MessagePanel(root, "videoNotAvalible", "No video available right now", "CloseVideoNotAvalible");
        BuildStudioTools({*look_, root, *ui().aLLScrollers, *ui().LevelComplete, look_->CharactorMover->gameObject()});
        BuildItemTooltip(root);
        engine::GameObject& notice = Screen(root, "AdPenl", Pic(Art::AdvertNotice)).gameObject();
        Label(notice, "Notice", {0.0f, 0.0f}, {800.0f, 200.0f}, "An advert is coming up", 56);
        notice.SetActive(false);
        ui().AdPenl = &notice;
        const LoadingScreenParts loading = LoadingScreen(root, "LoadingPanel");
        look_->LoadingPanel = loading.panel;
        look_->fillBar = loading.fillBar;
        look_->charfillbar = loading.charfillbar;
        BuildSounds(root);
    }

private:
    static constexpr float kItemPitch = 200.0f;
    static constexpr float kTabPitch = 140.0f;
    static constexpr glm::vec3 kOpponentStand{250.0f, -150.0f, 0.0f};

    LookUiElements& ui() { return look_->uIElements; }
    LookBattle& battle() { return look_->battle; }
    LookOpponent& opponent() { return look_->battle.oppElements; }
    int categoryCount() const { return definition_.CategoryCount(); }
    const CategoryRow& category(int i) const { return definition_.categories[static_cast<std::size_t>(i)]; }
    const CategoryRow& row(int i) const { return category(i); }
    std::string art() const { return std::string(definition_.art); }
    static std::string Name(std::string_view name) { return std::string(name); }

    void BuildStage(engine::GameObject& root) {
        engine::GameObject& stage = Group(root, "Stage");
        for (int c = 0; c < categoryCount(); ++c) {
            if (!row(c).backdrop) continue;
            auto& backdrop = Picture(stage, Name(row(c).layer), {0.0f, 0.0f}, kCanvasSize,
                                     ItemPic(art(), Name(category(c).stem), 0));
            look_->layers[static_cast<std::size_t>(c)] = &backdrop;
        }
        engine::GameObject& models = Group(stage, "Models");
        models.transform.localPosition = kModelsAt;
        engine::GameObject& rival = Model(models, "OpponentMover", kOpponentStand, "opponent_body");
        battle().OpponentMover = &rival.AddComponent<MRS_Manager>();
        DressOpponentModel(rival);
        rival.SetActive(false);
        engine::GameObject& player =
            Model(models, "CharactorMover", LookSceneCore::ViewPoint(ViewPosition::FullFigure), "model_body");
        look_->CharactorMover = &player.AddComponent<MRS_Manager>();
        DressPlayerModel(player);
        look_->ItemPartical = &Group(stage, "ItemPartical", {-230.0f, 0.0f}).AddComponent<engine::ParticleSystem>();
    }

    engine::GameObject& Model(engine::GameObject& parent, const std::string& name, glm::vec3 stand, const char* body) {
        engine::GameObject& model = Group(parent, name);
        model.transform.localPosition = stand;
        Picture(model, name == "CharactorMover" ? "ModelBody" : "OpponentBody", {0.0f, 0.0f}, kModelSize * kModelUnits,
                LookPic(art(), body));
        return model;
    }

    // The categories worn on a model, in drawing order (the backdrop is not on the model).
    std::vector<int> LayerOrder() const {
        std::vector<int> order;
        for (int c = 0; c < categoryCount(); ++c)
            if (!row(c).backdrop) order.push_back(c);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return BodyPartOf(Name(category(a).stem)).drawOrder < BodyPartOf(Name(category(b).stem)).drawOrder;
        });
        return order;
    }

    engine::Image& Layer(engine::GameObject& model, const std::string& name, const std::string& stem) {
        const BodyPart& part = BodyPartOf(stem);
        return Picture(model, name, part.at * kModelUnits, part.size * kModelUnits, engine::Sprite());
    }

    // What is worn from the start (the dress, the hair and the lipstick) shows its first item;
    // the other layers wait for a put-on. Every layer holds its first item all the same, so
    // that one shown by another's put-on (the shorts under a top) is never blank.
    void DressPlayerModel(engine::GameObject& model) {
        for (int c : LayerOrder()) {
            const CategoryRow& content = category(c);
            engine::Image& layer = Layer(model, Name(row(c).layer), Name(content.stem));
            look_->layers[static_cast<std::size_t>(c)] = &layer;
            layer.sprite = ItemPic(art(), Name(content.stem), 0);
            layer.gameObject().SetActive(row(c).wornAtStart);
        }
    }

    void DressOpponentModel(engine::GameObject& model) {
        for (int c : LayerOrder()) {
            const std::string_view picture = row(c).opponentLayer;
            if (picture.empty()) continue;
            engine::Image& layer = Layer(model, Name(picture), Name(category(c).stem));
            opponent().images[static_cast<std::size_t>(c)] = &layer;
            layer.gameObject().SetActive(false);
        }
        for (const SpareOpponentLayer& spare : definition_.spareOpponentLayers) {
            engine::Image& layer = Layer(model, Name(spare.layer), Name(spare.stem));
            opponent().spareImages.push_back(&layer);
            layer.gameObject().SetActive(false);
        }
    }

    // The opponent's picture and id once the search has found her, as a banner over the studio.
    void BuildVersusBanner(engine::GameObject& root) {
        engine::GameObject& banner = Group(root, "VsAnim", {0.0f, 690.0f});
        auto& animator = banner.AddComponent<engine::Animator>();
        animator.SetEnabled(false);
        battle().VsAnim = &animator;
        Picture(banner, "VsBanner", {0.0f, 0.0f}, {1000.0f, 220.0f}, Pic(Art::JudgeBanner));
        Picture(banner, "PlayerAvatar", {-330.0f, 0.0f}, {160.0f, 160.0f}, Pic(Art::PlayerAvatar));
        Picture(banner, "VsAnimBadge", {0.0f, 0.0f}, {140.0f, 140.0f}, Pic(Art::VersusBadge));
        opponent().botImageInAnim =
            &Picture(banner, "botImageInAnim", {330.0f, 0.0f}, {160.0f, 160.0f}, Pic(Art::OpponentUnknown));
        // Her id beside her picture, well inside the banner's border.
        opponent().BotIdTextAnim = &Label(banner, "BotIdTextAnim", {170.0f, 0.0f}, {170.0f, 60.0f}, "", 36);
    }

    void BuildStudio(engine::GameObject& root) {
        engine::GameObject& studio = Group(root, "GamePanel");
        opponent().GamePanel = &studio;
        BuildCoinControls(studio);
        engine::GameObject& all = Group(studio, "aLLScrollers");
        ui().aLLScrollers = &all;
        Picture(all, "StripBackdrop", {0.0f, -745.0f}, {1080.0f, 430.0f}, Pic(Art::StripBackdrop));
        BuildTabs(all);
        BuildStrips(all);
        auto& takeOff = PressButton(studio, "unEquip", {390.0f, -505.0f}, {280.0f, 90.0f}, Pic(Art::TakeOff),
                                    [look = look_] { look->UneuipItem(); }, look_, "Take off");
        CaptionOffEnds(takeOff);
        ui().unEquip = &takeOff.gameObject();
        takeOff.gameObject().SetActive(false);
        BuildReadyControl(studio);
        BuildChecklist(studio);
        BuildStripFilter(studio, *look_);
        BuildColourPalette(studio, *look_);
        FollowItemArea(all);
    }

    // The strips' filter, its empty-strip line and the colour palette stand beside the item
    // area; they give way with it when the judging takes the stage.
    void FollowItemArea(engine::GameObject& itemArea) {
        auto& follow = itemArea.AddComponent<VisibleWith>();
        for (auto& tab : look_->stripFilter->filterTab) follow.followers.emplace_back(&tab->gameObject());
        follow.followers.emplace_back(&look_->stripFilter->filterEmpty->gameObject());
        follow.followers.emplace_back(look_->colourPalette->palettePanel.get());
    }

    // What choosing one of a category is called in the checklist (the other categories are
    // never waited for): the dress of the saree and lehnga looks is one.
    std::string ChoiceName(std::string_view stem) const {
        if (stem == "dress" && (art() == "saree" || art() == "lehnga")) return "a " + art();
        if (stem == "dress" || stem == "top" || stem == "necklace") return "a " + std::string(stem);
        if (stem == "hair") return "a hairstyle";
        return std::string(stem);
    }

    // Where the ready control will be: what it still waits for, one entry a flag, each in the
    // readable size. An entry that names several categories gets two lines. The list grows
    // up from above the take-off control, and stays right of the necklace in the close-up.
    void BuildChecklist(engine::GameObject& studio) {
        constexpr float kWidth = 450.0f, kPad = 12.0f, kTitle = 46.0f, kLine = 50.0f, kTwoLines = 100.0f;
        constexpr float kBottom = -450.0f, kCentreX = 310.0f;
        std::vector<int> namesPerFlag(plan_.flagNames.size(), 0);
        for (const CategoryPlan& c : plan_.categories)
            if (c.readiness >= 0) ++namesPerFlag[static_cast<std::size_t>(c.readiness)];
        std::vector<float> heights;
        float height = 2.0f * kPad + kTitle;
        for (const int names : namesPerFlag) height += heights.emplace_back(names > 1 ? kTwoLines : kLine);
        engine::GameObject& list =
            Picture(studio, "readyChecklist", {kCentreX, kBottom + height / 2.0f}, {kWidth, height}, Pic(Art::Dialog)).gameObject();
        look_->readyChecklist = &list;
        float top = height / 2.0f - kPad;
        Label(list, "ChecklistTitle", {0.0f, top - kTitle / 2.0f}, {kWidth - 2.0f * kPad, kTitle}, "To be ready:", 38).bold = true;
        top -= kTitle;
        for (std::size_t i = 0; i < heights.size(); ++i) {
            engine::Text& entry = Label(list, "checklistEntries" + std::to_string(i), {0.0f, top - heights[i] / 2.0f},
                                        {kWidth - 2.0f * kPad, heights[i]}, "", 36);
            entry.alignment = engine::TextAnchor::Left;
            look_->checklistEntries.push_back(&entry);
            top -= heights[i];
        }
    }

    // Home from the versus panel, the studio or the judging: over them, under every panel
    // that comes up on top (level complete, messages, the loading screen).
    void BuildHome(engine::GameObject& root) {
        CaptionOffEnds(PressButton(root, "Home", {-440.0f, 525.0f}, {180.0f, 90.0f}, Pic(Art::HomeButton),
                                   [look = look_] { look->Home(); }, look_, "Home"));
    }

    void BuildCoinControls(engine::GameObject& studio) {
        engine::GameObject& video = Group(studio, "VideoSlot", {-360.0f, 880.0f});
        ui().VideoSlot = &video;
        CaptionClearOfIcon(PressButton(video, "GetRewardedCoins", {0.0f, 0.0f}, {320.0f, 110.0f}, Pic(Art::FreeCoins),
                                       [look = look_] { look->GetRewardedCoins(); }, look_, "+2000"))
            .gameObject()
            .AddComponent<ScalePingPong>();
        engine::GameObject& slot = Picture(studio, "CoinSlot", {340.0f, 880.0f}, {360.0f, 110.0f}, Pic(Art::CoinBar)).gameObject();
        ui().CoinSlot = &slot;
        Picture(slot, "CoinIcon", {-130.0f, 0.0f}, {90.0f, 90.0f}, Pic(Art::CoinIcon));
        look_->TotalCoins = &Label(slot, "TotalCoins", {40.0f, 0.0f}, {240.0f, 90.0f}, "0", 48);
        auto& counter = Group(slot, "coinsAdder").AddComponent<CoinsAdder>();
        counter.coins = look_->TotalCoins;
        engine::GameObject& sparkle = Picture(slot, "coinsAnim", {-130.0f, 0.0f}, {140.0f, 140.0f}, Pic(Art::Sparkle)).gameObject();
        sparkle.SetActive(false);
        counter.coinsAnim = &sparkle;
        look_->coinsAdder = &counter;
    }

    // The dress-up and make-up tab buttons and under them the category tabs of each; the
    // make-up tabs wait hidden until their tab is chosen.
    void BuildTabs(engine::GameObject& all) {
        look_->CatagoryImage.resize(definition_.categories.size());
        for (int c = 0; c < categoryCount(); ++c) {
            look_->CatagoryDefaultSprites.push_back(TabPic(Name(category(c).stem), false));
            look_->CatagorySelectedSprites.push_back(TabPic(Name(category(c).stem), true));
        }
        // Each tab button sits in the object its field names, and is itself named after the call
        // it makes: DressUpBtn/MakeUp(1) and MakeUpBtn/MakeUp(0).
        const bool bangleTakesOff = TakesOff(plan_.makeUpCategory);
        engine::GameObject& dressUp = Group(all, "DressUpBtn", {-380.0f, -497.0f});
        CaptionOffEnds(PressButton(dressUp, "MakeUp(1)", {0.0f, 0.0f}, {260.0f, 90.0f}, Pic(Art::DressUpTab),
                                   [look = look_] { OpenTab(*look, 1, false); }, look_, "Dress up"));
        engine::GameObject& makeUp = Group(all, "MakeUpBtn", {-100.0f, -497.0f});
        CaptionOffEnds(PressButton(makeUp, "MakeUp(0)", {0.0f, 0.0f}, {260.0f, 90.0f}, Pic(Art::MakeUpTab),
                                   [look = look_, bangleTakesOff] { OpenTab(*look, 0, bangleTakesOff); }, look_, "Make up"));
        ui().DressUpBtn = &dressUp;
        ui().MakeUpBtn = &makeUp;
        ui().DressUpScroller = TabStrip(all, "DressUpScroller", "DressUpTabs", TabGroup::DressUp);
        ui().MakeUpScrolleers = TabStrip(all, "MakeUpScrolleers", "MakeUpTabs", TabGroup::MakeUp);
        ui().MakeUpScrolleers->SetActive(false);
    }

    // The wiring of a tab button or category tab: the take-off control is offered while a
    // category it works on is open (the make-up tab opens on the bangles, the dress-up tab on
    // the dress).
    static void OpenTab(LookSceneCore& look, int index, bool offersTakeOff) {
        look.MakeUp(index);
        ShowTakeOff(look, offersTakeOff);
    }
    static void OpenCategory(LookSceneCore& look, int category, bool offersTakeOff) {
        look.SelectedCatagory(category);
        ShowTakeOff(look, offersTakeOff);
    }
    static void ShowTakeOff(LookSceneCore& look, bool shown) {
        if (look.uIElements.unEquip) look.uIElements.unEquip->SetActive(shown);
    }
    bool TakesOff(int c) const { return row(c).takeOff; }

    engine::GameObject* TabStrip(engine::GameObject& all, const std::string& viewName, const std::string& contentName,
                                 TabGroup group) {
        const Strip strip = ScrollStrip(all, viewName, contentName, {0.0f, -630.0f}, {1080.0f, 150.0f});
        int slot = 0;
        for (int c = 0; c < categoryCount(); ++c) {
            if (category(c).tab != group) continue;
            const bool takeOff = TakesOff(c);
            auto& tab = PressButton(*strip.content, "CatagoryImage" + std::to_string(c), StripSlot(strip, slot++, kTabPitch),
                                    {130.0f, 130.0f}, TabPic(Name(category(c).stem), false),
                                    [look = look_, c, takeOff] { OpenCategory(*look, c, takeOff); }, look_);
            look_->CatagoryImage[static_cast<std::size_t>(c)] = tab.gameObject().GetComponent<engine::Image>();
        }
        RestAtStart(strip, 130.0f);
        return &strip.view->gameObject();
    }

    // One strip per category, all in one place; the dress strip is drawn last, on top.
    void BuildStrips(engine::GameObject& all) {
        engine::GameObject& items = Group(all, "ItemsScroller");
        ui().ItemsScroller = &items;
        look_->selectionDefaultSprite = Pic(Art::ItemFrame);
        look_->selectionSelectedSprite = Pic(Art::ItemFrameSelected);
        for (int c = 1; c < categoryCount(); ++c) BuildStrip(items, c);
        BuildStrip(items, 0);
    }

    void BuildStrip(engine::GameObject& items, int c) {
        const CategoryRow& content = category(c);
        const Strip strip = ScrollStrip(items, Name(content.scroller) + "View", Name(content.scroller), {0.0f, -830.0f},
                                        {1080.0f, 210.0f});
        look_->scrollers[static_cast<std::size_t>(c)] = strip.content;
        std::vector<engine::Sprite>& pictures = look_->itemSprites[static_cast<std::size_t>(c)];
        for (int i = 0; i < content.items; ++i) {
            pictures.push_back(ItemPic(art(), Name(content.stem), i));
            Item(*strip.content, StripSlot(strip, i, kItemPitch), OfferAt(i, content.items), pictures.back(), i);
        }
        RestAtStart(strip, kItemPitch);
    }

    // An item button as the catalogue reads it: background, icon and the two badges, showing
    // its offer as the studio will paint it. The icon shows the item large over the badges'
    // band at the foot of the frame, so that no badge covers it.
    void Item(engine::GameObject& strip, glm::vec2 at, const ItemOffer& offer, const engine::Sprite& picture, int i) {
        engine::Button& button = PressButton(strip, "Item" + std::to_string(i), at, {kItemPitch, kItemPitch},
                                             i == 0 ? look_->selectionSelectedSprite : look_->selectionDefaultSprite,
                                             nullptr, nullptr);
        engine::GameObject& item = button.gameObject();
        auto& info = item.AddComponent<ItemInfo>();
        info.itemBtn = &button;
        info.btnBG = item.GetComponent<engine::Image>();
        info.itemIcon = &Picture(item, "itemIcon", {0.0f, 20.0f}, {164.0f, 140.0f}, picture);
        info.itemIcon->showsIcon = IconShown(picture);
        engine::GameObject& video = Picture(item, "videoBtn", {0.0f, -72.0f}, {54.0f, 54.0f}, Pic(Art::VideoBadge)).gameObject();
        engine::GameObject& price = Picture(item, "coinSlot", {0.0f, -74.0f}, {156.0f, 46.0f}, Pic(Art::PriceBadge)).gameObject();
        info.videoBtn = &video;
        info.coinSlot = &price;
        info.unlockCoins = &Label(price, "unlockCoins", {16.0f, 0.0f}, {110.0f, 44.0f}, std::to_string(offer.requiredCoins), 30);
        info.isLocked = offer.isLocked;
        info.videoUnlock = offer.videoUnlock;
        info.coinsUnlock = offer.coinsUnlock;
        info.requiredCoins = offer.requiredCoins;
        video.SetActive(offer.isLocked && offer.videoUnlock);
        price.SetActive(offer.isLocked && !offer.videoUnlock && offer.coinsUnlock);
    }

    // The two ways to finish once the outfit is complete.
    void BuildReadyControl(engine::GameObject& studio) {
        engine::GameObject& ready = Picture(studio, "sheIsReady", {360.0f, -300.0f}, {320.0f, 280.0f}, Pic(Art::ReadyPanel)).gameObject();
        PressButton(ready, "Submit", {0.0f, 62.0f}, {280.0f, 110.0f}, Pic(Art::BattleButton),
                    [look = look_] { look->Submit(); }, look_, "Battle");
        PressButton(ready, "SheIsReady", {0.0f, -62.0f}, {280.0f, 110.0f}, Pic(Art::FinishButton),
                    [look = look_] { look->SheIsReady(); }, look_, "Finish");
        ui().sheIsReady = &ready;
        ready.SetActive(false);
    }

    void BuildJudging(engine::GameObject& root) {
        engine::GameObject& judging = Group(root, "JudgementPanel");
        opponent().JudgementPanel = &judging;
        Picture(judging, "JudgeBanner", {0.0f, 740.0f}, {1080.0f, 360.0f}, Pic(Art::JudgeBanner));
        Picture(judging, "PlayerInJudge", {-330.0f, 720.0f}, {150.0f, 150.0f}, Pic(Art::PlayerAvatar));
        opponent().BotInJudge = &Picture(judging, "BotInJudge", {330.0f, 720.0f}, {150.0f, 150.0f}, Pic(Art::OpponentUnknown));
        engine::GameObject& round = Picture(judging, "CompareButton", {0.0f, 860.0f}, {600.0f, 90.0f}, Pic(Art::RoundBanner)).gameObject();
        auto& announce = round.AddComponent<engine::AnimationClipPlayer>();
        announce.clip = "round_announce";
        battle().CompareButton = &announce;
        // Inside the banner's border, so that a long round name shrinks rather than spilling over it.
        opponent().Comparetext = &Label(round, "Comparetext", {0.0f, 0.0f}, {560.0f, 80.0f}, "", 60);
        engine::GameObject& votes = Group(judging, "VoteScore", {0.0f, 640.0f});
        auto& scores = votes.AddComponent<engine::AnimationClipPlayer>();
        scores.clip = "votes";
        battle().VoteScore = &scores;
        battle().PlayerVotes = &Picture(votes, "PlayerVotes", {-150.0f, 0.0f}, {160.0f, 100.0f}, Pic(Art::VoteBubble));
        battle().OpponentVotes = &Picture(votes, "OpponentVotes", {150.0f, 0.0f}, {160.0f, 100.0f}, Pic(Art::VoteBubble));
        opponent().playerVoteText = &Label(votes, "playerVoteText", {-150.0f, 0.0f}, {140.0f, 90.0f}, "", 60);
        opponent().oppoVoteText = &Label(votes, "oppoVoteText", {150.0f, 0.0f}, {140.0f, 90.0f}, "", 60);
        // Dark on the white bubbles.
        opponent().playerVoteText->color = opponent().oppoVoteText->color = engine::Color{0.25f, 0.1f, 0.3f, 1.0f};
        battle().playerRoundScoreText = &Label(votes, "playerRoundScoreText", {-150.0f, -95.0f}, {240.0f, 50.0f}, "", 36);
        battle().oppoRoundScoreText = &Label(votes, "oppoRoundScoreText", {150.0f, -95.0f}, {240.0f, 50.0f}, "", 36);
        // The star of the side with more votes, crowning its bubble.
        for (const float side : {-1.0f, 1.0f}) {
            engine::Text& star = Label(votes, side < 0 ? "playerVoteMark" : "oppoVoteMark", {side * 150.0f, 74.0f}, {90.0f, 80.0f},
                                       kWinnerStar, 72);
            star.color = kWinnerGold;
            star.gameObject().SetActive(false);
            (side < 0 ? battle().playerVoteMark : battle().oppoVoteMark) = &star;
        }
        votes.SetActive(false);
        judging.SetActive(false);
    }

    // Shown while the opponent is searched for; it covers the studio below it.
    void BuildVersusPanel(engine::GameObject& root) {
        engine::GameObject& panel = Screen(root, "comparePanel", LookPic(art(), "versus_backdrop")).gameObject();
        opponent().comparePanel = &panel;
        Picture(panel, "PlayerCard", {-270.0f, 220.0f}, {320.0f, 320.0f}, Pic(Art::PlayerAvatar));
        Label(panel, "PlayerName", {-270.0f, 10.0f}, {320.0f, 70.0f}, "You", 48);
        Picture(panel, "VsBadge", {0.0f, 220.0f}, {200.0f, 200.0f}, Pic(Art::VersusBadge));
        // Until the search shows its first opponent, a face still to be found.
        opponent().botImagevspanel =
            &Picture(panel, "botImagevspanel", {270.0f, 220.0f}, {320.0f, 320.0f}, Pic(Art::OpponentUnknown));
        opponent().IdTextvspanel = &Label(panel, "IdTextvspanel", {270.0f, 10.0f}, {320.0f, 70.0f}, "", 48);
        // On a dark plate, readable over the bright bolt of the backdrop.
        engine::GameObject& search = Picture(panel, "SearchText", {0.0f, -250.0f}, {820.0f, 120.0f}, Pic(Art::CoinBar)).gameObject();
        Label(search, "SearchLabel", {0.0f, 0.0f}, {760.0f, 90.0f}, "Finding an opponent...", 52);
        opponent().SearchText = &search;
        // The screen's one control once she is found: its caption as large as the pill carries
        // below the gloss.
        auto& start = CaptionSize(PressButton(panel, "LetsStartBtn", {0.0f, -520.0f}, {480.0f, 170.0f},
                                              Pic(Art::StartButton), [look = look_] { look->LetsGo(); }, look_, "START"),
                                  72);
        start.gameObject().AddComponent<ScalePingPong>();
        opponent().LetsStartBtn = &start.gameObject();
        start.gameObject().SetActive(false);
    }

    void BuildLevelComplete(engine::GameObject& root) {
        engine::GameObject& panel = Screen(root, "LevelComplete", Pic(Art::Dim)).gameObject();
        ui().LevelComplete = &panel;
        Picture(panel, "Panel", {0.0f, 0.0f}, {1040.0f, 1000.0f}, Pic(Art::LevelCompletePanel));
        // Under the banner, which carries the result line.
        Label(panel, "Title", {0.0f, 250.0f}, {700.0f, 50.0f}, "Level complete!", 40).color =
            engine::Color{0.75f, 0.09f, 0.36f, 1.0f};
        // How the look ended, written by the path that ran (won, runner-up or shown off): the
        // panel's headline on its banner, larger than its title, so that a loss reads as one at
        // first glance.
        ui().ResultText = &Label(panel, "ResultText", {0.0f, 362.0f}, {900.0f, 120.0f}, "", 92);
        ui().ResultText->bold = true;
        const std::string home = kMainMenuScene, next = kLookSelectionScene;
        auto& homeButton = PressButton(panel, "Play(" + home + ")", {-185.0f, 30.0f}, {320.0f, 150.0f}, Pic(Art::HomeButton),
                                       [look = look_, home] { look->Play(home); }, look_, "Home");
        CaptionOffEnds(homeButton);
        auto& nextButton = PressButton(panel, "Play(" + next + ")", {185.0f, 30.0f}, {320.0f, 150.0f}, Pic(Art::NextButton),
                                       [look = look_, next] { look->Play(next); }, look_, "Next look");
        CaptionOffEnds(nextButton);
        CaptionOffEnds(PressButton(panel, "RateUs", {-190.0f, -150.0f}, {350.0f, 100.0f}, Pic(Art::RateUsButton),
                                   [look = look_] { look->RateUs(); }, look_, "Rate us"));
        // A caption a size below the button's, kept clear of the pill's ends.
        auto& moreGames = PressButton(panel, "MoreGames", {190.0f, -150.0f}, {350.0f, 100.0f}, Pic(Art::MoreGamesButton),
                                      [look = look_] { look->MoreGames(); }, look_, "More games");
        moreGames.gameObject().GetComponent<engine::Text>()->fontSize = 36;
        CaptionOffEnds(moreGames);
        // Narrowed to sit inside the panel's border, in two rows, each icon a finger's breadth apart.
        CrossPromotionRow(panel, {0.0f, -356.0f}, CrossPromotionOf(*look_), look_, 4).transform.localScale = {0.8f, 0.8f, 1.0f};
        // Between the title and the two ways on, clear of both.
        auto& why = CaptionOffEnds(PressButton(panel, "whyBtn", {0.0f, 176.0f}, {240.0f, 80.0f}, Pic(Art::Button),
                                               [look = look_] { look->ShowWhy(); }, look_, "Why?"));
        battle().whyBtn = &why.gameObject();
        why.gameObject().SetActive(false);
        // The two ways on pop in one after the other each time the panel opens.
        auto& entrance = panel.AddComponent<UIAnimationsManager>();
        entrance.scaleAbleItems = {&homeButton.gameObject(), &nextButton.gameObject()};
        entrance.scaleTime = 0.3f;
        entrance.nextScaleDelay = 0.15f;
        entrance.scaleType = UIAnimationsManager::ScaleType::easeOutBack;
        panel.SetActive(false);
    }

    void BuildSounds(engine::GameObject& root) {
        engine::GameObject& sounds = Group(root, "Sounds");
        look_->itemSelectSFX = &Sound(sounds, "itemSelectSFX", "click");
        look_->purchaseSFX = &Sound(sounds, "purchaseSFX", "purchase");
        look_->CategorySFX = &Sound(sounds, "CategorySFX", "category");
        look_->CoinsSFX = &Sound(sounds, "CoinsSFX", "coin");
        battle().winSFX = &Sound(sounds, "winSFX", "win");
        battle().LoseSFX = &Sound(sounds, "LoseSFX", "lose");
        battle().VoteCatSFX = &Sound(sounds, "VoteCatSFX", "vote_round");
        battle().VoteGivenSFX = &Sound(sounds, "VoteGivenSFX", "vote");
        look_->coinsAdder->coinSound = look_->CoinsSFX;
        battle().botSprites = OpponentPictures();
        battle().SubmitBGSprites = LookPic(art(), "judging_stage");
    }

    engine::Scene& scene_;
    const LookDefinition& definition_;
    const LookPlan& plan_;
    LookSceneCore* look_ = nullptr;
};

}  // namespace

void BuildLookScene(engine::Scene& scene, const LookDefinition& look) { LookSceneBuilder(scene, look).Build(); }

std::vector<std::string> LookSpriteNames(const LookDefinition& look) {
    const std::string art(look.art);
    std::vector<std::string> names;
    for (const char* part : {"versus_backdrop", "judging_stage", "model_body", "opponent_body"})
        names.push_back(LookPic(art, part).name);
    for (const CategoryRow& c : look.categories) {
        const std::string stem(c.stem);
        for (int i = 0; i < c.items; ++i) {
            names.push_back(ItemPic(art, stem, i).name);
            if (IconShown(ItemPic(art, stem, i))) names.push_back(engine::IconOf(ItemPic(art, stem, i)).name);
        }
        names.push_back(TabPic(stem, false).name);
        names.push_back(TabPic(stem, true).name);
    }
    return names;
}

}  // namespace content
