#include "app/game_runner.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "app/advert_focus.h"
#include "app/device_reading.h"
#include "app/photo_camera.h"
#include "app/leftover_files.h"
#include "content/build_list.h"
#include "core/reading_settings.h"
#include "core/string_table.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless.h"
#include "platform/files/log.h"
#include "platform/engine/main_thread.h"
#include "platform/files/printable_text.h"
#include "platform/engine/time.h"
#include "platform/files/data_folder_lock.h"

namespace app {

bool PrepareRun(const Options& o) {
    engine::Log::SetEcho(true);
    if (!o.dataDir.empty()) engine::Application::SetPersistentDataPath(o.dataDir);
    const std::uint32_t seed = o.seed.value_or(static_cast<std::uint32_t>(std::random_device{}()));
    engine::Random::InitState(seed);
    engine::LaunchOptions::seed = seed;
    engine::LaunchOptions::adFill = o.ads;
    engine::LaunchOptions::headless = o.headless;
    engine::LaunchOptions::fps = o.fps;
    auto& eng = engine::Engine::Get();
    eng.SetBuildList(content::BuildList());
    if (eng.buildList().empty()) {
        std::fprintf(stderr, "dressup: the build list has no scenes, so there is nothing to play\n");
        return false;
    }
    content::InstallGameServices();
    InstallPhotoCamera();
    InstallAdvertFocus();
    ReadDeviceReadingHints();
    const bool loaded = o.scene.empty() ? eng.LoadSceneNow(0) : eng.LoadSceneNow(o.scene);
    if (!loaded) {
        std::fprintf(stderr, "dressup: no scene named '%s'; the build has:", engine::PrintableText(o.scene).c_str());
        for (const auto& s : eng.buildList()) std::fprintf(stderr, " %s", s.name.c_str());
        std::fprintf(stderr, "\n");
        return false;
    }
    return true;
}

int RunScriptFile(const std::string& path, engine::ScriptHost& host) {
    std::string text, error;
    if (!engine::ReadScriptFile(path, text, error)) {
        std::fprintf(stderr, "dressup: %s\n", error.c_str());
        return 2;
    }
    const auto result = engine::RunScript(engine::ParseScript(text), host);
    if (result.ok) return 0;
    std::fprintf(stderr, "%s:%d: %s\n", engine::PrintableText(path).c_str(), result.line,
                 engine::PrintableText(result.error).c_str());
    return result.exitCode();
}

int FinishRun(const Options& o, engine::ScriptHost& host, int code) {
    if (o.screenshotOnExit.empty()) return code;
    std::string error;
    if (host.Screenshot(o.screenshotOnExit, error)) return code;
    std::fprintf(stderr, "dressup: no screenshot: %s\n", error.c_str());
    return code == 0 ? 1 : code;
}

namespace {
int runHeadless(const Options& o) {
    engine::HeadlessHost host(o.fps);
    host.screenshotter = OffscreenScreenshot;
    int code = 0;
    if (!o.script.empty()) {
        code = RunScriptFile(o.script, host);
    } else {
        // Without a script the game runs until it quits by itself.
        while (!engine::Application::quitRequested()) host.RunFrames(1);
    }
    return FinishRun(o, host, code);
}
}  // namespace

namespace {
// What the player reads when this copy stops, in the device's language: the stored
// preferences, where the player's own choice is kept, are not this copy's to read. The
// English follows a translation, as the system's box may have no typeface for its script.
std::string stopText(const engine::DataFolderLock& lock, const std::string& reason) {
    ReadDeviceReadingHints();
    const std::string english =
        lock.heldElsewhere()
            ? std::string("The game is already open in another window.\nClose that one first: this copy stops here "
                          "and has changed nothing.")
            : "The game cannot use its data folder, so it stops here and has changed nothing.\n\n" + reason;
    const std::string read = StringTable::Translate(english, ReadingSettings::deviceLanguage());
    return read == english ? english : read + "\n\n" + english;
}
}  // namespace

bool TakeDataFolder(const Options& o, const std::function<void(const std::string&)>& tell) {
    // Held until the process ends; the system lets go of it however the process ends.
    static engine::DataFolderLock lock;
    if (!o.dataDir.empty()) engine::Application::SetPersistentDataPath(o.dataDir);
    std::string reason;
    if (!lock.Take(engine::Application::persistentDataPath(), reason)) {
        std::fprintf(stderr, "dressup: %s. This copy stops here and has changed nothing.\n",
                     engine::PrintableText(reason).c_str());
        // Started from the desktop there is no terminal: the player reads it in a window.
        if (!o.headless) tell(stopText(lock, engine::PrintableText(reason)));
        return false;
    }
    // Only now that no other copy can be writing there: what a write cut short left behind.
    RemoveLeftoverFiles();
    return true;
}

int RunGame(const Options& o) {
    // The game's frames run on this thread; the window's start prepares the run on another.
    engine::MainThread::BindToCurrentThread();
    if (!TakeDataFolder(o, ShowStopMessage)) return 1;
    // The window opens before the first scene, so that sounds played as it loads are heard.
    if (!o.headless) return RunWindowed(o);
    return PrepareRun(o) ? runHeadless(o) : 1;
}

}  // namespace app
