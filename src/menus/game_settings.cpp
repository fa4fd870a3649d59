/*
 * Each toggle flips one flag in the shared SaveData record and hands over to Changed, which
 * applies the sound settings, redraws the pairs and saves. The panel keeps no copy of the flags,
 * so the record alone decides what is shown.
 */
#include "menus/game_settings.h"

#include "core/coin_balance.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "core/sound_settings.h"

namespace {
// Either half may be missing; the other still follows the state.
void showPair(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off, bool state) {
    if (on) on->SetActive(state);
    if (off) off->SetActive(!state);
}
}  // namespace

void GameSettings::Start() {
    // Comes first, so that the pairs show the stored settings and not the record's defaults.
    CoinBalance::LoadOnce();
    ShowState();
}

// Redrawn at each opening, since the record may have changed while the panel was hidden.
void GameSettings::ShowSettings() {
    ShowState();
    if (settingsPanel) settingsPanel->SetActive(true);
}

void GameSettings::HideSettings() {
    if (settingsPanel) settingsPanel->SetActive(false);
}

void GameSettings::ShowState() {
    const SaveData& save = SaveData::Instance();
    showPair(soundOn, soundOff, save.isSound);
    showPair(musicOn, musicOff, save.isMusic);
    showPair(vibrationOn, vibrationOff, save.isVibration);
}

void GameSettings::AdjustSound() {
    SaveData::Instance().isSound = !SaveData::Instance().isSound;
    Changed();
}

void GameSettings::AdjustMusic() {
    SaveData::Instance().isMusic = !SaveData::Instance().isMusic;
    Changed();
}

void GameSettings::AdjustVibration() {
    SaveData::Instance().isVibration = !SaveData::Instance().isVibration;
    Changed();
}

void GameSettings::Changed() {
    SoundSettings::Apply();
    ShowState();
    NVO_SaveLoad::SaveProgress();
}
