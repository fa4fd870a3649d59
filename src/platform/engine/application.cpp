/*
 * Keeps one process-wide record of what the game asked of its device and passes each request on to
 * the installed services. Requests are recorded before they are forwarded, so the lists fill even
 * with no services set. Both path getters share one cached string, chosen on first read unless a
 * path was set earlier.
 */
#include "platform/engine/application.h"

#include <filesystem>
#include <system_error>

#include "platform/files/file_ops.h"
#include "platform/files/log.h"

namespace engine {
namespace {
struct State {
    std::string dataPath;
    std::unique_ptr<DeviceServices> services;
    std::vector<std::string> opened;
    std::vector<int> vibrations;
    bool quit = false;
};
// Constructed on the first call, so callers running during static initialisation also find it
// ready.
State& state() {
    static State s;
    return s;
}
}  // namespace

int Application::sleepTimeout = Application::SystemSetting;

const std::string& Application::persistentDataFolderName() {
    auto& s = state();
    if (s.dataPath.empty()) s.dataPath = (std::filesystem::current_path() / "dressup-data").string();
    return s.dataPath;
}

const std::string& Application::persistentDataPath() {
    auto& s = state();
    // Called for its side effect: it fills `s.dataPath`, which MakeFolder needs next. A failed
    // creation only warns, and the path is still returned.
    persistentDataFolderName();
    if (FileResult made = MakeFolder(s.dataPath); !made) Log::Warning("No data folder: " + made.reason);
    return s.dataPath;
}

void Application::SetPersistentDataPath(std::string path) { state().dataPath = std::move(path); }

OpenResult Application::OpenURL(const std::string& url) {
    auto& s = state();
    s.opened.push_back(url);
    if (s.services) return s.services->Open(url);
    // With no services the default result stands, so `opened` is true.
    return {};
}

void Application::Quit() {
    auto& s = state();
    s.quit = true;
    if (s.services) s.services->Quit();
}

bool Application::quitRequested() { return state().quit; }

void Application::Vibrate(int milliseconds) {
    auto& s = state();
    s.vibrations.push_back(milliseconds);
    if (s.services) s.services->Vibrate(milliseconds);
}

const std::vector<int>& Application::vibrations() { return state().vibrations; }

FileOffer Application::OfferFile(const std::string& path, const std::string& type) {
    auto& s = state();
    return s.services ? s.services->Offer(path, type) : FileOffer::Kept;
}
const std::vector<std::string>& Application::openedURLs() { return state().opened; }
void Application::SetServices(std::unique_ptr<DeviceServices> services) { state().services = std::move(services); }

// `dataPath` survives a reset, so later runs keep using the same folder.
void Application::Reset() {
    auto& s = state();
    s.services.reset();
    s.opened.clear();
    s.vibrations.clear();
    s.quit = false;
    sleepTimeout = SystemSetting;
}

}  // namespace engine
