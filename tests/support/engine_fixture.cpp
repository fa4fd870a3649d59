/*
 * Gives each test a clean engine and a private data folder. SetUp resets the services, makes the
 * folder and points the engine at it before reloading the preferences; TearDown resets the engine,
 * then deletes the folder.
 */
#include "support/engine_fixture.h"

#include <atomic>
#include <random>
#include <unistd.h>

#include "platform/engine/application.h"
#include "platform/audio/audio.h"
#include "platform/input/focus.h"
#include "platform/engine/main_thread.h"
#include "platform/widgets/photo.h"
#include "platform/files/prefs.h"
#include "platform/input/shortcut_keys.h"
#include "platform/engine/time.h"

namespace testsupport {

void ResetEngine() {
    engine::Engine::Get().Reset();
    engine::Log::Clear();
    engine::Log::SetEcho(false);
    engine::AudioSource::ClearPlayed();
    engine::AudioListener::Reset();
    engine::Focus::Reset();
    engine::Application::Reset();
    engine::Photo::Reset();
    engine::Shortcuts::Reset();
    engine::Time::Reset();
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::InitState(1);
    engine::MainThread::BindToCurrentThread();
}

std::filesystem::path MakeTempFolder(const std::string& prefix) {
    // The process id separates test processes running side by side, the counter folders within one
    // process.
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void EngineTest::SetUp() {
    ResetEngine();
    dataDir = MakeTempFolder("dressup-test");
    engine::Application::SetPersistentDataPath(dataDir.string());
    engine::PlayerPrefs::Reload();
}

void EngineTest::TearDown() {
    engine::Engine::Get().Reset();
    // With an error code the removal reports failure without throwing.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace testsupport
