#include "motion/scale_ping_pong.h"

#include "core/reading_settings.h"
#include "motion/vector_steps.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

void ScalePingPong::Start() {
    // The pulse goes on for ever: the screen may rest from it while nobody plays.
    gameObject().ambientMotion = true;
    canScale = true;
    InitialScale = transform().localScale;
    TargetScale = InitialScale * 0.9f;
}

void ScalePingPong::Update() {
    // With reduce motion the control stands still at its own size.
    if (ReadingSettings::reduceMotion()) {
        transform().localScale = InitialScale;
        return;
    }
    if (canScale) Pulse();
    if (!canScale && canWait) {
        canWait = false;
        StartRoutine(Rest());
    }
}

void ScalePingPong::Pulse() {
    glm::vec3& scale = transform().localScale;
    const glm::vec3& goal = isUp ? InitialScale : TargetScale;
    scale = MoveTowards(scale, goal, MoveSpeed * engine::Time::deltaTime);
    if (!SameVector(scale, goal)) return;
    if (!isUp) {
        isUp = true;
        return;
    }
    isUp = false;
    if (canWait) canScale = false;
}

engine::Routine ScalePingPong::Rest() {
    co_await engine::WaitRealtime(waitTime);
    canScale = true;
    canWait = true;
}
