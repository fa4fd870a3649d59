/*
 * Paints the simulated advert across the whole canvas, back to front: background, card, words,
 * countdown bar and close control. The order matters because each fill hides what lies under it.
 * With no advert showing it draws nothing and returns false.
 */
#include "app/sdl/advert_cover_painter.h"

#include <algorithm>

#include "app/advert_cover.h"
#include "ads/simulated/simulated_advert_overlay.h"

namespace app {
namespace {
// Takes a full size and halves it, as CanvasRect holds half extents about a centre measured from
// the canvas's middle.
engine::CanvasRect box(glm::vec2 centre, glm::vec2 size) { return {centre, size * 0.5f, 0.0f}; }
}  // namespace

bool PaintAdvertCover(CanvasPainter& painter, const Letterbox& letterbox) {
    if (!AdvertShowing()) return false;
    const AdvertCoverText text = DescribeAdvert();
    const engine::Color white{1, 1, 1, 1};
    painter.FillRect(letterbox, box({0, 0}, {1080, 1920}), {0.10f, 0.09f, 0.16f, 1});
    painter.FillRect(letterbox, box({0, 120}, {900, 900}), {0.22f, 0.45f, 0.85f, 1});
    painter.FillRect(letterbox, box({0, 120}, {860, 860}), {0.16f, 0.32f, 0.66f, 1});
    painter.DrawLabel(letterbox, box({0, 330}, {860, 160}), text.title, 110, true, white);
    painter.DrawLabel(letterbox, box({0, 170}, {860, 100}), text.source, 60, false, {0.85f, 0.9f, 1, 1});
    if (!text.countdown.empty()) painter.DrawLabel(letterbox, box({0, -60}, {400, 260}), text.countdown, 220, true, white);
    painter.DrawLabel(letterbox, box({0, -560}, {960, 120}), text.note, 52, false, {1, 0.86f, 0.4f, 1});

    // How much of the countdown has run.
    const auto& o = engine::SimulatedAdvertOverlay::Get();
    const double total = o.format() == engine::SimulatedAdvertFormat::Rewarded
                             ? engine::SimulatedAdvertOverlay::kRewardedSeconds
                             : engine::SimulatedAdvertOverlay::kInterstitialSeconds;
    // The inner min keeps the share from going below zero if more seconds are left than the total.
    const float done = static_cast<float>(1.0 - std::min(1.0, o.secondsLeft() / total));
    painter.FillRect(letterbox, box({0, -420}, {800, 40}), {0.3f, 0.3f, 0.4f, 1});
    // The centre moves as the bar grows, so its left edge stays at -400: at 0.25 it is 200 wide
    // about -300.
    painter.FillRect(letterbox, box({-400 + 400 * done, -420}, {800 * done, 40}), {1, 0.8f, 0.2f, 1});

    const engine::CanvasRect close = AdvertCloseControl();
    painter.FillRect(letterbox, close, {0.9f, 0.25f, 0.3f, 1});
    painter.DrawLabel(letterbox, close, "X", 80, true, white);
    return true;
}

}  // namespace app
