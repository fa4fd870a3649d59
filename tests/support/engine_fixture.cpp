#include "support/engine_fixture.h"

#include <atomic>
#include <random>
#include <unistd.h>

#include "platform/application.h"
#include "platform/audio.h"
#include "platform/focus.h"
#include "platform/main_thread.h"
#include "platform/photo.h"
#include "platform/prefs.h"
#include "platform/shortcut_keys.h"
#include "platform/time.h"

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
    engine::Random::InitState(1);
    engine::MainThread::BindToCurrentThread();
}

std::filesystem::path MakeTempFolder(const std::string& prefix) {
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
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace testsupport
