// Every picture and sound the build's scenes name ships with the game and loads.
#ifdef DRESSUP_HAS_SDL
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <SDL_image.h>

#include <fstream>
#include <map>
#include <sstream>

#include "app/asset_folder.h"
#include "app/sound_file.h"
#include "app/svg_document.h"
#include "app/sdl/offscreen_canvas.h"
#include "app/sprite_names.h"
#include "content/build_list.h"
#include "platform/audio/audio.h"
#include "platform/widgets/image.h"
#include "support/engine_fixture.h"

namespace {

class ContentArtTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        EngineTest::TearDown();
    }
    // A clip's file decoded by the mixer as the game plays it, as 16-bit samples in one
    // channel at the game's rate; empty when it cannot be read.
    static std::vector<Sint16> Decoded(const std::string& clip) {
        std::vector<Sint16> samples;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return samples;
        if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) == 0) {
            if (Mix_Chunk* chunk = Mix_LoadWAV(app::SoundFile(app::AssetFolder() + "/sounds", clip).c_str())) {
                const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
                samples.assign(first, first + chunk->alen / 2);
                Mix_FreeChunk(chunk);
            }
            Mix_CloseAudio();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return samples;
    }
    static constexpr int kRate = 22050;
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
    for (const auto& clip : clips)
        EXPECT_FALSE(Decoded(clip).empty()) << app::SoundFile(app::AssetFolder() + "/sounds", clip)
                                             << " (tools/gen_sounds.py makes it)";
}

// A picture of the asset folder drawn at a small size, as 0xAARRGGBB pixels; empty when it cannot be read.
std::vector<Uint32> Drawn(const std::string& name, int side) {
    std::ifstream in(app::AssetFolder() + "/" + name + ".svg", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    app::SvgDocument document;
    if (!document.Parse(text.str())) return {};
    const std::string sized = document.SizedText(side, side);
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SDL_Surface* drawn = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!drawn) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    std::vector<Uint32> pixels;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            pixels.push_back(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch)[x]);
    SDL_FreeSurface(argb);
    return pixels;
}

// How far apart two drawn pictures are: the share of their pixels that differ plainly.
double Apart(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16, 24})
            if (std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)) > 40) {
                ++differ;
                break;
            }
    return static_cast<double>(differ) / static_cast<double>(a.size());
}

// Every item of a strip shows its own icon: the item large and centred in it, and no two
// icons of one strip so alike that a player could not tell them apart.
TEST_F(ContentArtTest, EveryItemIconShowsItsItemLargeAndApartFromTheOthers) {
    constexpr int kSide = 48;
    std::map<std::string, std::vector<std::pair<std::string, std::vector<Uint32>>>> strips;
    for (const auto& name : app::BuildSpriteNames()) {
        if (name.size() < 5 || name.compare(name.size() - 5, 5, "_icon") != 0) continue;
        const std::vector<Uint32> pixels = Drawn(name, kSide);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSide * kSide)) << name;
        int x0 = kSide, y0 = kSide, x1 = -1, y1 = -1;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if ((pixels[static_cast<std::size_t>(y * kSide + x)] >> 24) > 32) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, 0) << name << " is empty";
        EXPECT_GE(std::max(x1 - x0, y1 - y0) + 1, kSide * 3 / 4) << name << ": the item is small in its icon";
        EXPECT_LE(std::abs(x0 + x1 + 1 - kSide), kSide / 5) << name << ": the item is off the middle";
        EXPECT_LE(std::abs(y0 + y1 + 1 - kSide), kSide / 5) << name << ": the item is off the middle";
        strips[name.substr(0, name.rfind('_', name.size() - 6))].emplace_back(name, pixels);
    }
    ASSERT_GT(strips.size(), 40u);
    for (const auto& [strip, icons] : strips)
        for (std::size_t i = 0; i < icons.size(); ++i)
            for (std::size_t j = i + 1; j < icons.size(); ++j)
                EXPECT_GT(Apart(icons[i].second, icons[j].second), 0.01)
                    << icons[i].first << " and " << icons[j].first << " look alike";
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
        // Compressed, for the page's download: a loop's samples would be ten times the size.
        EXPECT_TRUE(app::SoundFile(app::AssetFolder() + "/sounds", clip).ends_with(".ogg")) << clip;
        const std::vector<Sint16> samples = Decoded(clip);
        ASSERT_FALSE(samples.empty()) << clip;
        const double seconds = static_cast<double>(samples.size()) / kRate;
        EXPECT_GE(seconds, 60.0) << clip;
        // A ten-second stretch from the start against the same stretch moved on by each half second.
        const std::size_t window = static_cast<std::size_t>(kRate) * 10;
        for (std::size_t shift = kRate / 2; shift <= static_cast<std::size_t>(kRate) * 30 && shift + window <= samples.size();
             shift += kRate / 2) {
            double difference = 0.0;
            for (std::size_t i = 0; i < window; ++i) difference += std::abs(samples[i] - samples[i + shift]);
            EXPECT_GT(difference / window, 200.0) << clip << " repeats itself after " << shift / kRate << " s";
        }
    }
    EXPECT_GE(loops, 2);
}

}  // namespace
#endif
