#pragma once
// Makes the elements of a panel appear one after another each time the panel is enabled:
// each is hidden and shrunk, then shown and grown through the tween library, optionally
// turned about one axis and faded in; a second list is shown all at once at the end. It can
// replay itself in a loop.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

class UIAnimationsManager : public engine::Behaviour {
public:
    enum class ScaleType { linear = 0, easeOutBack = 1, easeInBack = 2, easeInBounce = 3, easeOutBounce = 4, easeOutElastic = 5, easeInElastic = 6 };
    // firstAnimType: no turn; the others turn about x, y or z.
    enum class AnimationType { firstAnimType = 0, secondAnimType = 1, thirdAnimType = 2, forthAnimType = 3 };

    std::vector<engine::Ref<engine::GameObject>> scaleAbleItems;
    std::vector<engine::Ref<engine::GameObject>> nonScaleAbleItems;
    bool isInitialDelay = false;
    float initialDelay = 0.0f;
    float scaleTime = 1.0f;
    float nextScaleDelay = 0.3f;
    float appearTime = 1.0f;
    float noOfRotations = 2.0f;
    bool alphaChange = false;
    bool fromTo = false;
    glm::vec3 scaleFrom{0.0f};
    glm::vec3 scaleTo{0.0f};
    bool ignoreTime = false;
    bool inLoop = false;
    ScaleType scaleType = ScaleType::linear;
    AnimationType animationType = AnimationType::firstAnimType;
    bool reFresh = false;

    // Keys of the argument tables.
    const std::string xAxis = "x", yAxis = "y", zAxis = "z";
    const std::string timeHash = "time";
    const std::string easeType = "easeType";
    const std::string ignoreTimeScale = "ignoretimescale";
    const std::string rotationCycle = "rotation";
    std::string selectedType;

    float loopDelay = 0.0f;
    float timeCount = 0.0f;

    // Resets every element and starts the appearance.
    void AnimEffect();

protected:
    void OnEnable() override;
    void Update() override;
    Pace UpdatePace() const override { return inLoop || reFresh ? Pace::Moves : Pace::Follows; }

private:
    engine::Routine AnimEffectAction();
    engine::Routine TransparencyManager(engine::Ref<engine::GameObject> refItem);
    void ResetItem(engine::GameObject& item);
    void StartTweens(engine::GameObject& item);
    engine::WaitAwaiter Pause(float seconds) const;
};
