/*
 * Sets the flag before loading, so a repeated or nested call returns at once.
 */
#include "core/load_progress_once.h"

#include "core/game_manager.h"
#include "core/nvo_save_load.h"

void LoadProgressOnce() {
    GameManager& run = GameManager::Instance();
    if (run.Initialized) return;
    run.Initialized = true;
    NVO_SaveLoad::LoadProgress();
}
