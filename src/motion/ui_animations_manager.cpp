/*
 * Plays the staggered appearance of a panel's items. Enabling the panel works out the loop period
 * and calls AnimEffect, which puts the items back to their hidden state and starts a routine that
 * walks the list, showing one item, starting its tweens and pausing before the next. A fade runs
 * as a routine of its own for each item, so fades may overlap. Update replays the whole through
 * the reFresh flag, set from outside or by the loop timer.
 */
#include "motion/ui_animations_manager.h"

#include <array>

#include "core/reading_settings.h"
#include "motion/lingering_routine.h"
#include "platform/widgets/image.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"

namespace {

// Indexed by the number of a ScaleType, so the order here must follow that enum: 4 picks
// easeOutBounce.
constexpr std::array<engine::TweenCurve, 7> kScaleCurves{
    engine::TweenCurve::linear,        engine::TweenCurve::easeOutBack,    engine::TweenCurve::easeInBack,
    engine::TweenCurve::easeInBounce,  engine::TweenCurve::easeOutBounce,  engine::TweenCurve::easeOutElastic,
    engine::TweenCurve::easeInElastic};

std::string NameOf(UIAnimationsManager::ScaleType type) {
    // A number outside the enum falls back to linear; a negative one turns into a huge index and
    // fails the same test.
    const auto i = static_cast<std::size_t>(type);
    return std::string(engine::TweenCurveName(i < kScaleCurves.size() ? kScaleCurves[i] : engine::TweenCurve::linear));
}

// Float sums of frame times fall a hair short of the period they add up to.
constexpr float kClockSlack = 1e-4f;

}  // namespace

void UIAnimationsManager::OnEnable() {
    // One run's length, worked out only on enabling, so later changes to the list or the times
    // wait for the next one. With no initial delay, four items, 0.3 between them and a scale time
    // of 1 it is 5.2 seconds, and Update replays after twice that, 10.4.
    loopDelay = initialDelay + (nextScaleDelay + scaleTime) * static_cast<float>(scaleAbleItems.size());
    AnimEffect();
}

void UIAnimationsManager::Update() {
    if (reFresh) {
        // Lowered before the replay, so that one request gives one run.
        reFresh = false;
        AnimEffect();
    }
    if (inLoop) {
        timeCount += engine::Time::deltaTime;
        if (timeCount + kClockSlack >= 2.0f * loopDelay) {
            timeCount = 0.0f;
            // The flag is down at this point, so the flip raises it and the replay starts with the
            // next Update.
            reFresh = !reFresh;
        }
    }
}

void UIAnimationsManager::AnimEffect() {
    for (const auto& item : scaleAbleItems)
        if (item) ResetItem(*item);
    StartRoutine(Lingering(AnimEffectAction()));
    for (const auto& item : nonScaleAbleItems)
        if (item) item->SetActive(false);
}

void UIAnimationsManager::ResetItem(engine::GameObject& item) {
    // A tween left from an earlier run.
    if (auto left = engine::Tween::On(item); !left.empty()) left.front()->Stop();
    item.transform.localScale = fromTo ? scaleFrom : glm::vec3(0.0f);
    // Alpha zero is the start of the fade, which adds to the alpha it finds; without this reset a
    // replay would begin from full.
    if (alphaChange)
        if (auto* image = item.GetComponent<engine::Image>()) image->color = {0, 0, 0, 0};
    item.SetActive(false);
}

// The clock is chosen in one place, so the pauses of the sequence and of the fades keep the same
// time.
engine::WaitAwaiter UIAnimationsManager::Pause(float seconds) const {
    return ignoreTime ? engine::WaitRealtime(seconds) : engine::Wait(seconds);
}

engine::Routine UIAnimationsManager::AnimEffectAction() {
    if (isInitialDelay) co_await Pause(initialDelay);
    // By index: the list may change while the sequence waits.
    for (std::size_t i = 0; i < scaleAbleItems.size(); ++i) {
        // The local Ref keeps naming this item through the pause, whatever becomes of the list. An
        // empty entry is skipped without a pause.
        engine::Ref<engine::GameObject> item = scaleAbleItems[i];
        if (!item) continue;
        item->SetActive(true);
        StartTweens(*item);
        if (alphaChange) StartRoutine(Lingering(TransparencyManager(item)));
        co_await Pause(nextScaleDelay);
    }
    for (const auto& item : nonScaleAbleItems)
        if (item) item->SetActive(true);
}

void UIAnimationsManager::StartTweens(engine::GameObject& item) {
    const glm::vec3 target = fromTo ? scaleTo : glm::vec3(1.0f);
    // With reduce motion each item is simply there at its size, at the same moment.
    if (ReadingSettings::reduceMotion()) {
        item.transform.localScale = target;
        return;
    }
    engine::Tween::ScaleTo(item, engine::TweenArgs::Hash(xAxis, target.x, yAxis, target.y, zAxis, target.z, timeHash, scaleTime,
                                                         ignoreTimeScale, ignoreTime, easeType, NameOf(scaleType)));
    // The turn goes on beside the scaling for the same time, but always at an even speed, whatever
    // curve the scale has.
    if (animationType == AnimationType::firstAnimType) return;
    const std::string* axis = animationType == AnimationType::secondAnimType  ? &xAxis
                              : animationType == AnimationType::thirdAnimType ? &yAxis
                                                                              : &zAxis;
    engine::Tween::RotateTo(item, engine::TweenArgs::Hash(*axis, noOfRotations, timeHash, scaleTime, easeType, engine::TweenCurve::linear));
}

engine::Routine UIAnimationsManager::TransparencyManager(engine::Ref<engine::GameObject> refItem) {
    // An appearTime of 1 gives 60 steps, each a wait of 1/60 second and 1/60 more alpha. Zero
    // gives no steps at all, and the quotient below goes unused.
    const float steps = appearTime * 60.0f;
    const float step = 1.0f / steps;
    for (int i = 0; static_cast<float>(i) < steps; ++i) {
        co_await Pause(appearTime / 60.0f);
        // The item may have been destroyed during the wait, so the Ref is tested again after each
        // one.
        if (!refItem) continue;
        if (auto* image = refItem->GetComponent<engine::Image>()) image->color = {1, 1, 1, image->color.a + step};
    }
}
