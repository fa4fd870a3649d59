/*
 * Creates the record on the first call and returns that same object afterwards.
 */
#include "core/game_manager.h"

std::unique_ptr<GameManager> GameManager::instance;

GameManager& GameManager::Instance() {
    if (!instance) instance = std::make_unique<GameManager>();
    return *instance;
}
