/*
 * Sets the mute flag of the loaded scenes' audio sources from the progress record, on waking and
 * again once the save is read.
 */
#include "core/sound_settings.h"

#include "core/load_progress_once.h"
#include "core/save_data.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

void SoundSettings::Apply() {
    const SaveData& save = SaveData::Instance();
    for (engine::Scene* scene : engine::Engine::Get().loadedScenes())
        for (const auto& root : scene->roots())
            for (engine::AudioSource* source : root->GetComponentsInChildren<engine::AudioSource>(true))
                source->mute = source->loop ? !save.isMusic : !save.isSound;
}

void SoundSettings::Start() {
    // Has to come before Apply(), which in a run's first scene would otherwise use the creation
    // values, music and sound on.
    LoadProgressOnce();
    Apply();
}
