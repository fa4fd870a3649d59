/*
 * Takes the world position once in Start and writes it back on later enablings.
 */
#include "motion/scroller_manager.h"

#include "motion/vector_steps.h"
#include "platform/engine/game_object.h"

void ScrollerManager::Start() { initialPosition = transform().position(); }

void ScrollerManager::OnEnable() {
    // A zero vector counts as nothing remembered, so it causes no move.
    if (!SameVector(initialPosition, glm::vec3(0.0f))) transform().SetPosition(initialPosition);
}
