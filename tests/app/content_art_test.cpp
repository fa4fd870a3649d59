// Every picture and sound the build's scenes name ships with the game and loads.
#ifdef DRESSUP_HAS_SDL
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "app/asset_folder.h"
#include "app/sdl/offscreen_canvas.h"
#include "app/sprite_names.h"
#include "content/build_list.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "support/engine_fixture.h"

namespace {

class ContentArtTest : public testsupport::EngineTest {
protected:
    // The pictures and clips on the objects of every scene of the build, as built.
    void CollectFromScenes(std::set<std::string>& sprites, std::set<std::string>& clips) {
        auto& eng = engine::Engine::Get();
        eng.SetBuildList(content::BuildList());
        for (int i = 0; i < static_cast<int>(eng.buildList().size()); ++i) {
            ASSERT_TRUE(eng.LoadSceneNow(i)) << eng.buildList()[static_cast<std::size_t>(i)].name;
            for (engine::Scene* scene : eng.loadedScenes())
                for (const auto& root : scene->roots()) {
                    for (auto* image : root->GetComponentsInChildren<engine::Image>(true))
                        if (image->sprite) sprites.insert(image->sprite.name);
                    for (auto* source : root->GetComponentsInChildren<engine::AudioSource>(true))
                        if (!source->clip.empty()) clips.insert(source->clip);
                }
        }
    }
};

TEST_F(ContentArtTest, EveryPictureTheBuildNamesExistsAndLoads) {
    const std::vector<std::string> listed = app::BuildSpriteNames();
    std::set<std::string> sprites(listed.begin(), listed.end());
    std::set<std::string> clips;
    CollectFromScenes(sprites, clips);
    ASSERT_GT(sprites.size(), 100u);
    std::string error;
    auto canvas = app::OffscreenCanvas::Create(64, 64, app::AssetFolder(), error);
    ASSERT_TRUE(canvas) << error;
    std::vector<std::string> missing;
    for (const auto& name : sprites)
        if (!canvas->drawer().sprites().Has(name)) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << missing.size() << " pictures missing or unreadable, the first: " << missing.front()
                                 << " (tools/gen_art.py draws them)";
}

TEST_F(ContentArtTest, EverySoundTheScenesPlayExistsAndLoads) {
    std::set<std::string> sprites, clips;
    CollectFromScenes(sprites, clips);
    ASSERT_FALSE(clips.empty());
    for (const auto& clip : clips) {
        const std::string file = app::AssetFolder() + "/sounds/" + clip + ".wav";
        SDL_AudioSpec format{};
        Uint8* data = nullptr;
        Uint32 length = 0;
        EXPECT_NE(SDL_LoadWAV(file.c_str(), &format, &data, &length), nullptr) << file << " (tools/gen_sounds.py makes it)";
        EXPECT_GT(length, 0u) << file;
        SDL_FreeWAV(data);
    }
}

// The music loops run a minute or more, and no stretch of one comes back unchanged within
// half a minute: a short bar repeated over and over tires the ear.
TEST_F(ContentArtTest, EveryMusicLoopRunsAMinuteWithoutRepeatingItself) {
    std::set<std::string> sprites, clips;
    CollectFromScenes(sprites, clips);
    int loops = 0;
    for (const auto& clip : clips) {
        if (clip.rfind("music", 0) != 0) continue;
        ++loops;
        const std::string file = app::AssetFolder() + "/sounds/" + clip + ".wav";
        SDL_AudioSpec format{};
        Uint8* data = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(file.c_str(), &format, &data, &length), nullptr) << file;
        ASSERT_EQ(format.format, AUDIO_S16SYS) << file;
        const auto* samples = reinterpret_cast<const Sint16*>(data);
        const std::size_t count = length / 2 / format.channels;
        const double seconds = static_cast<double>(count) / format.freq;
        EXPECT_GE(seconds, 60.0) << clip;
        // A ten-second stretch from the start against the same stretch moved on by each half second.
        const std::size_t window = static_cast<std::size_t>(format.freq) * 10;
        for (std::size_t shift = format.freq / 2; shift <= static_cast<std::size_t>(format.freq) * 30 &&
                                                  shift + window <= count;
             shift += format.freq / 2) {
            double difference = 0.0;
            for (std::size_t i = 0; i < window; ++i)
                difference += std::abs(samples[i * format.channels] - samples[(i + shift) * format.channels]);
            EXPECT_GT(difference / window, 200.0) << clip << " repeats itself after " << shift / format.freq << " s";
        }
        SDL_FreeWAV(data);
    }
    EXPECT_GE(loops, 2);
}

}  // namespace
#endif
