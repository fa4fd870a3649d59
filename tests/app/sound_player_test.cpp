// The game's ear on SDL_mixer: sounds play through the mixer with their source's volume, follow
// the global pause and volume, and a machine without sound goes on silently.
#ifdef DRESSUP_HAS_SDL
#include <gtest/gtest.h>
#include <dirent.h>
#include <fcntl.h>

#include <cstdlib>
#include <set>

#include <cstdlib>

#include "app/asset_folder.h"
#include "app/sdl/sound_player.h"
#include "support/engine_fixture.h"

namespace {

// The volume of the one channel that plays.
int PlayingChannelVolume() {
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel)) return Mix_Volume(channel, -1);
    return -1;
}

// SDL's clock runs from the start of the test program. The mixer marks a paused channel with the
// clock's reading and takes 0 for "not paused", so a pause in the clock's first millisecond
// would not hold; the window tests leave the clock running for the same reason.
[[maybe_unused]] const Uint64 kSdlClockStarted = SDL_GetTicks64();

class SoundPlayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        engine::AudioSource::SetSink(nullptr);
        unsetenv("SDL_AUDIODRIVER");
        EngineTest::TearDown();
    }
    engine::AudioSource& Source(const std::string& clip, bool loop) {
        auto& source = Object("Music").AddComponent<engine::AudioSource>();
        source.clip = clip;
        source.loop = loop;
        return source;
    }
};

// A sound plays on a channel of its own; a looping one (the music) streams from its file.
struct Way {
    const char* name;
    bool loop;
    int (*playing)();
    int (*volume)();
    int (*paused)();
};
const Way kWays[] = {
    {"one sound on a channel", false, [] { return Mix_Playing(-1); }, [] { return PlayingChannelVolume(); },
     [] { return Mix_Paused(-1); }},
    {"a loop streamed", true, [] { return Mix_PlayingMusic(); }, [] { return Mix_VolumeMusic(-1); },
     [] { return Mix_PausedMusic(); }},
};

TEST_F(SoundPlayerTest, PlaysThroughTheMixerWithTheSourcesVolumeAndTheGlobalPause) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        app::SoundPlayer player(app::AssetFolder() + "/sounds");
        ASSERT_TRUE(player.audible());
        engine::AudioSource::SetSink(&player);
        engine::AudioListener::volume = 1.0f;
        auto& music = Source("music_menu", way.loop);
        music.volume = 0.5f;
        music.Play();
        player.Update(false);
        EXPECT_EQ(way.playing(), 1);
        EXPECT_EQ(way.volume(), MIX_MAX_VOLUME / 2);
        engine::AudioListener::volume = 0.5f;
        player.Update(false);
        EXPECT_EQ(way.volume(), MIX_MAX_VOLUME / 4);
        music.mute = true;
        player.Update(false);
        EXPECT_EQ(way.volume(), 0);
        engine::AudioListener::pause = true;
        player.Update(false);
        EXPECT_EQ(way.paused(), 1);
        engine::AudioListener::pause = false;
        player.Update(true);  // held behind a full-screen advert
        EXPECT_EQ(way.paused(), 1);
        player.Update(false);
        EXPECT_EQ(way.paused(), 0);
        music.Stop();
        EXPECT_EQ(way.playing(), 0);
        engine::AudioSource::SetSink(nullptr);
    }
}

TEST_F(SoundPlayerTest, AStreamedLoopEndsWithItsSource) {
    app::SoundPlayer player(app::AssetFolder() + "/sounds");
    ASSERT_TRUE(player.audible());
    engine::AudioSource::SetSink(&player);
    auto& music = Source("music_look", true);
    music.Play();
    player.Update(false);
    ASSERT_EQ(Mix_PlayingMusic(), 1);
    engine::Destroy(&music.gameObject());
    Frames(1);
    player.Update(false);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// The open file descriptors of this process, but for the one that lists them.
std::set<int> OpenDescriptors() {
    std::set<int> open;
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr) return open;
    while (const dirent* entry = ::readdir(folder))
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != ::dirfd(folder)) open.insert(std::atoi(entry->d_name));
    ::closedir(folder);
    return open;
}

// A loop streams from a file kept open while it plays: closed on exec, so that a program the
// game starts (the opener of addresses) does not inherit it.
TEST_F(SoundPlayerTest, AFileKeptOpenForALoopIsClosedOnExec) {
    app::SoundPlayer player(app::AssetFolder() + "/sounds");
    ASSERT_TRUE(player.audible());
    engine::AudioSource::SetSink(&player);
    const std::set<int> before = OpenDescriptors();
    auto& music = Source("music_look", true);
    music.Play();
    player.Update(false);
    ASSERT_EQ(Mix_PlayingMusic(), 1);
    int opened = 0;
    for (int fd : OpenDescriptors()) {
        if (before.count(fd)) continue;
        ++opened;
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << "descriptor " << fd;
    }
    EXPECT_GT(opened, 0);
}

TEST_F(SoundPlayerTest, AMissingClipIsReportedAndPlaysNothing) {
    app::SoundPlayer player(app::AssetFolder() + "/sounds");
    engine::AudioSource::SetSink(&player);
    Source("no_such_clip", false).Play();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(Logged("No sound 'no_such_clip'", engine::LogLevel::Warning));
}

TEST_F(SoundPlayerTest, WhatPlaysBeforeTheDeviceOpensStartsOnceItIsOpen) {
    app::SoundPlayer player(app::AssetFolder() + "/sounds", false);
    engine::AudioSource::SetSink(&player);
    auto& music = Source("music_menu", true);
    auto& click = Source("click", false);
    auto& stopped = Source("win", false);
    auto& gone = Source("lose", false);
    music.Play();
    music.Play();  // a second start of the same clip is still one
    click.Play();
    stopped.Play();
    stopped.Stop();
    gone.Play();
    engine::Destroy(&gone);
    Frames(1);
    EXPECT_FALSE(player.opened());
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    player.Open();
    ASSERT_TRUE(player.audible());
    // The music streams, the click plays on a channel.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    player.Open();  // once only
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SoundPlayerTest, WithoutASoundDeviceTheGameGoesOnSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    app::SoundPlayer player(app::AssetFolder() + "/sounds");
    EXPECT_FALSE(player.audible());
    engine::AudioSource::SetSink(&player);
    auto& source = Source("click", false);
    source.Play();
    player.Update(false);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(engine::AudioSource::Played().size(), 1u);
}

}  // namespace
#endif
