/*
 * Builds the daily reward under the given root: the DailyReward component, the gift button that
 * opens it, and a hidden panel with one tile per ladder step above the claim and close buttons.
 * The component is made first, because BuildTile and the button actions work on a reference to it.
 * Each piece that changes later is then stored in its fields, while the window, title and hint are
 * only placed. The message and coin texts start empty, and the finished panel is switched off
 * before the component is returned.
 */
#include "content/daily_reward_content.h"

#include <string>

#include "content/content_builder.h"
#include "content/game_art.h"
#include "core/daily_ladder.h"

namespace content {
namespace {
// Four days on the first row, three wider ones on the second, the gift last.
glm::vec2 TileAt(int step) {
    if (step <= 4) return {-315.0f + 210.0f * static_cast<float>(step - 1), 170.0f};
    // Step 5 stands at x -210, step 6 at 0 and step 7 at 210; an eighth would land at 420 and
    // reach past the window's edge at 480.
    return {-210.0f + 210.0f * static_cast<float>(step - 5), -90.0f};
}

// Steps count from 1, but object names and the dayTile and dayTick entries count from 0: step 1
// makes "dayTile0" and fills entry 0. Both lists grow by appending, so the steps must come once
// each and in rising order.
void BuildTile(engine::GameObject& panel, DailyReward& daily, int step) {
    const std::string n = std::to_string(step - 1);
    engine::Image& tile = Picture(panel, "dayTile" + n, TileAt(step), {190.0f, 230.0f}, Pic(Art::ItemFrame));
    daily.dayTile.emplace_back(&tile);
    engine::GameObject& on = tile.gameObject();
    // Dark on the light tiles.
    constexpr engine::Color ink{0.35f, 0.1f, 0.3f, 1.0f};
    engine::Text& caption = Label(on, "DayCaption" + n, {0.0f, 78.0f}, {180.0f, 50.0f}, "Day " + std::to_string(step), 36);
    caption.bold = true;
    caption.color = ink;
    const bool gift = step == DailyLadder::kFreeItemStep;
    Picture(on, "DayPicture" + n, {0.0f, 0.0f}, {100.0f, 100.0f}, Pic(gift ? Art::DailyGift : Art::CoinIcon));
    // Read for the gift step too, so kCoins needs an entry there although the tile then shows
    // "Item".
    const int coins = DailyLadder::kCoins[static_cast<std::size_t>(step - 1)];
    Label(on, "DayAmount" + n, {0.0f, -78.0f}, {180.0f, 50.0f}, gift ? "Item" : std::to_string(coins), 36).color = ink;
    // Overhangs the tile's top right corner: it reaches x 104 where the tile ends at 95.
    engine::Image& tick = Picture(on, "dayTick" + n, {72.0f, 102.0f}, {64.0f, 64.0f}, Pic(Art::DailyTick));
    daily.dayTick.emplace_back(&tick.gameObject());
}
}  // namespace

DailyReward& BuildDailyReward(engine::GameObject& root) {
    auto& daily = root.AddChild("DailyReward").AddComponent<DailyReward>();
    daily.todayTile = Pic(Art::ItemFrameSelected);
    daily.otherTile = Pic(Art::ItemFrame);
    // Top left, across from the settings; it waits there until the player opens it.
    auto& open = PressButton(root, "ShowDaily", {-400.0f, 860.0f}, {170.0f, 170.0f}, Pic(Art::DailyGift),
                             [&daily] { daily.ShowDaily(); }, &daily);
    daily.dailyBadge = &Picture(open.gameObject(), "dailyBadge", {60.0f, 60.0f}, {56.0f, 56.0f}, Pic(Art::AlertDot)).gameObject();

    // The panel hangs under the root, beside the DailyReward object, so hiding it leaves the
    // component's own object active.
    engine::GameObject& panel = Screen(root, "dailyPanel", Pic(Art::Dim)).gameObject();
    daily.dailyPanel = &panel;
    Picture(panel, "DailyWindow", {0.0f, 0.0f}, {960.0f, 1200.0f}, Pic(Art::Dialog));
    Label(panel, "DailyTitle", {0.0f, 480.0f}, {800.0f, 100.0f}, "Daily reward", 64).bold = true;
    Label(panel, "DailyHint", {0.0f, 390.0f}, {860.0f, 60.0f}, "A gift each day you play; a missed day starts again", 34);
    for (int step = 1; step <= DailyLadder::kSteps; ++step) BuildTile(panel, daily, step);
    daily.dailyMessage = &Label(panel, "dailyMessage", {0.0f, -260.0f}, {880.0f, 70.0f}, "", 44);
    daily.dailyCoins = &Label(panel, "dailyCoins", {0.0f, -330.0f}, {880.0f, 60.0f}, "", 36);
    daily.claimButton = &PressButton(panel, "Claim", {-170.0f, -420.0f}, {300.0f, 120.0f}, Pic(Art::Button),
                                     [&daily] { daily.Claim(); }, &daily, "Claim");
    CaptionOffEnds(PressButton(panel, "HideDaily", {170.0f, -420.0f}, {300.0f, 120.0f}, Pic(Art::CloseButton),
                               [&daily] { daily.HideDaily(); }, &daily, "Close"));
    panel.SetActive(false);
    return daily;
}

}  // namespace content
