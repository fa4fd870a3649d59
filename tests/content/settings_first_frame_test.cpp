// The player's settings as a new run finds them: whatever scene the run starts in, the
// settings of the save file hold from the first frame: the record carries them, no source
// that a setting silences plays aloud, and a setting that is on silences nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/build_list.h"
#include "game_content_fixture.h"
#include "platform/audio/audio.h"

namespace {

struct Settings {
    const char* name;
    bool isSound;
    bool isMusic;
    bool isVibration;
};

class SettingsFirstFrameTest : public contenttest::GameContentTest {
protected:
    void SetUp() override {
        GameContentTest::SetUp();
        engine::Engine::Get().SetBuildList(content::BuildList());
    }

    // A save file with these settings, and a record in memory as a new process has it.
    static void SaveAndForget(const Settings& s) {
        SaveData& save = SaveData::Instance();
        save.isSound = s.isSound;
        save.isMusic = s.isMusic;
        save.isVibration = s.isVibration;
        NVO_SaveLoad::SaveProgress();
        save.ResetToCreationValues();
        GameManager::Instance().ResetToCreationValues();
    }

    static std::vector<engine::AudioSource*> Sources() {
        std::vector<engine::AudioSource*> all;
        for (engine::Scene* scene : engine::Engine::Get().loadedScenes())
            for (const auto& root : scene->roots())
                for (auto* source : root->GetComponentsInChildren<engine::AudioSource>(true)) all.push_back(source);
        return all;
    }
};

TEST_F(SettingsFirstFrameTest, EverySettingHoldsFromTheFirstFrameOfARunInEveryScene) {
    const Settings cases[] = {
        {"all off", false, false, false},
        {"music off", true, false, true},
        {"sound off", false, true, true},
        {"all on", true, true, true},
    };
    const std::vector<std::string> scenes = {"MainMenu",         "LookSelection", "CasualLook",        "IndianSahreeLook",
                                             "IndianLehngaLook", "MordranLook",   "MyMainMenu",        "MyPlayerSelection",
                                             "MyLevelSelection", "MyGamePlay"};
    for (const Settings& s : cases)
        for (const std::string& scene : scenes) {
            SCOPED_TRACE(std::string(s.name) + " in " + scene);
            SaveAndForget(s);
            engine::Engine::Get().Reset();
            engine::Engine::Get().SetBuildList(content::BuildList());
            Start(scene);
            const SaveData& save = SaveData::Instance();
            EXPECT_EQ(save.isSound, s.isSound);
            EXPECT_EQ(save.isMusic, s.isMusic);
            EXPECT_EQ(save.isVibration, s.isVibration);
            bool hasMusic = false, musicPlays = false;
            for (engine::AudioSource* source : Sources()) {
                const bool allowed = source->loop ? s.isMusic : s.isSound;
                const bool audible = source->isActiveAndEnabled() && !source->mute;
                if (!allowed) {
                    EXPECT_FALSE(audible && source->isPlaying()) << source->gameObject().path();
                } else if (source->isActiveAndEnabled()) {
                    EXPECT_FALSE(source->mute) << source->gameObject().path();
                }
                hasMusic = hasMusic || source->loop;
                if (source->loop && source->isPlaying() && audible) musicPlays = true;
            }
            EXPECT_TRUE(hasMusic);
            EXPECT_EQ(musicPlays, s.isMusic);
        }
}

}  // namespace
