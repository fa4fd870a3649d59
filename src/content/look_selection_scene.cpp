// The look selection: a card per look (the first open, the others bought with coins), laid
// out two to a row, the coin total with the free-coins advert, the cross-promotion row, the
// two message panels and the loading screen.
#include <string>

#include "content/content_builder.h"
#include "content/look_card_progress_content.h"
#include "content/game_art.h"
#include "content/menu_scenes.h"
#include "core/all_looks.h"
#include "menus/selection_level.h"
#include "motion/scale_ping_pong.h"
#include "motion/ui_animations_manager.h"

namespace content {
namespace {

constexpr int kCardsARow = 2;
constexpr glm::vec2 kCardPitch{500.0f, 680.0f};
// Two rows of cards fill the room between the title and the promotion row.
constexpr int kRowsThatFit = 2;

int Rows(int count) { return (count + kCardsARow - 1) / kCardsARow; }

// Card `index` of `count`, rows from the top, centred on the cards' group.
glm::vec2 CardPlace(int index, int count) {
    const int rows = Rows(count);
    const int row = index / kCardsARow;
    const int column = index % kCardsARow;
    return {(static_cast<float>(column) - 0.5f * static_cast<float>(kCardsARow - 1)) * kCardPitch.x,
            (0.5f * static_cast<float>(rows - 1) - static_cast<float>(row)) * kCardPitch.y};
}

ItemInfo& Card(engine::GameObject& parent, int index, const LookCard& content, glm::vec2 at) {
    constexpr glm::vec2 kCardSize{460.0f, 640.0f};
    engine::Button& button = PressButton(parent, "itemInfo" + std::to_string(index), at, kCardSize, Pic(Art::CardFrame),
                                         nullptr, nullptr);
    engine::GameObject& card = button.gameObject();
    auto& info = card.AddComponent<ItemInfo>();
    info.itemBtn = &button;
    info.btnBG = card.GetComponent<engine::Image>();
    info.itemIcon = &Picture(card, "itemIcon", {0.0f, 40.0f}, {420.0f, 500.0f}, engine::Sprite(std::string(content.picture)));
    Label(card, "LookName", {0.0f, -270.0f}, {420.0f, 80.0f}, std::string(content.title), 52).bold = true;
    info.LockIcon = &Picture(card, "LockIcon", kCardLockAt, kCardLockSize, Pic(Art::LockBadge)).gameObject();
    engine::GameObject& slot = Picture(card, "coinSlot", kCardPriceAt, {300.0f, 90.0f}, Pic(Art::PriceBadge)).gameObject();
    info.coinSlot = &slot;
    info.unlockCoins = &Label(slot, "unlockCoins", {30.0f, 0.0f}, {220.0f, 80.0f}, std::to_string(content.price), 44);
    info.isLocked = content.locked;
    info.coinsUnlock = content.locked;
    info.requiredCoins = content.price;
    return info;
}

}  // namespace

void BuildLookSelection(engine::Scene& scene) {
    PlaceGameServices(scene);
    Music(scene, "music_menu");
    engine::GameObject& root = scene.CreateObject("SelectionLevel");
    auto& selection = root.AddComponent<SelectionLevel>();

    Picture(root, "Background", {0.0f, 0.0f}, kCanvasSize, Pic(Art::SelectionBackground));
    Picture(root, "Title", {0.0f, 700.0f}, {860.0f, 220.0f}, Pic(Art::SelectionTitle));
    engine::GameObject& coinBar = Picture(root, "CoinBar", {300.0f, 880.0f}, {380.0f, 110.0f}, Pic(Art::CoinBar)).gameObject();
    // The coin beside the total, as in the looks' coin bar.
    Picture(coinBar, "CoinIcon", {-140.0f, 0.0f}, {90.0f, 90.0f}, Pic(Art::CoinIcon));
    selection.totalCoins = &Label(coinBar, "totalCoins", {40.0f, 0.0f}, {250.0f, 90.0f}, "0", 48);
    // The top row: Home, the free coins and the total, apart from the cards below.
    auto& freeCoins = PressButton(root, "GetRewardedCoins", {-180.0f, 880.0f}, {320.0f, 110.0f}, Pic(Art::FreeCoins),
                                  [&selection] { selection.GetRewardedCoins(); }, &selection, "+2000");
    CaptionClearOfIcon(freeCoins);
    freeCoins.gameObject().AddComponent<ScalePingPong>();

    engine::GameObject& cards = Group(root, "Cards", {0.0f, 40.0f});
    // In card order, which is AllLooks' order: the card index is the look's place there.
    const auto looks = AllLooks();
    const int count = static_cast<int>(looks.size());
    for (int i = 0; i < count; ++i)
        selection.itemInfo.push_back(&Card(cards, i, looks[static_cast<std::size_t>(i)]->card, CardPlace(i, count)));
    // More looks than two rows hold: every card drawn smaller, so that all of them fit.
    if (Rows(count) > kRowsThatFit)
        cards.transform.localScale = glm::vec3(static_cast<float>(kRowsThatFit) / static_cast<float>(Rows(count)));
    // The cards come in one after another each time the screen opens.
    auto& entrance = cards.AddComponent<UIAnimationsManager>();
    for (const auto& card : selection.itemInfo) entrance.scaleAbleItems.push_back(&card->gameObject());
    BuildLookCardProgress(root, selection.itemInfo);
    entrance.scaleTime = 0.35f;
    entrance.nextScaleDelay = 0.1f;
    entrance.scaleType = UIAnimationsManager::ScaleType::easeOutBack;

    CrossPromotionRow(root, {0.0f, -820.0f}, CrossPromotionOf(selection), &selection);
    selection.purchaseSFX = &Sound(root, "purchaseSFX", "purchase");

    selection.homeScene = kMainMenuScene;
    CaptionOffEnds(PressButton(root, "Home", {-445.0f, 880.0f}, {190.0f, 100.0f}, Pic(Art::HomeButton),
                               [&selection] { selection.Home(); }, &selection, "Home"));

    selection.notEnoughPanel = &MessagePanel(root, "notEnoughPanel", "Not enough coins", "CloseNotEnoughPanel");
    selection.videoNotAvalible = &MessagePanel(root, "videoNotAvalible", "No video available right now",
                                               "CloseVideoNotAvalible");
    const LoadingScreenParts loading = LoadingScreen(root, "loadingPanel");
    selection.loadingPanel = loading.panel;
    selection.fillBar = loading.fillBar;
    selection.charfillbar = loading.charfillbar;
}

}  // namespace content
