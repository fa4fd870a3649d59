#pragma once
// Services of the device the game runs on: the persistent data folder, opening an address,
// quitting, and the screen-sleep setting. The program sets the real implementation; tests
// get the recording one, which keeps every opened address and quit request.
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What became of an address handed to the device: on its way to the browser or store, or
// refused, with the reason in words a player reads.
struct OpenResult {
    bool opened = true;
    std::string reason;
};

class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    // Opens an address in the browser or store; the address is handed over as data, never
    // to a shell.
    virtual void OpenURL(const std::string& url) = 0;
    // The same, saying how it went; a device that cannot tell says it went on its way.
    virtual OpenResult Open(const std::string& url) {
        OpenURL(url);
        return {};
    }
    virtual void Quit() = 0;
};

class Application {
public:
    // The folder where the save file and stored preferences live (`--data-dir`). It is
    // created on first use.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static OpenResult OpenURL(const std::string& url);
    static void Quit();
    static bool quitRequested();
    // Every address opened in this run, in order (the dump shows them).
    static const std::vector<std::string>& openedURLs();

    // Whether the screen may dim while the game runs (the back-end applies it).
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int sleepTimeout;

    static void SetServices(std::unique_ptr<DeviceServices> services);
    // Back to a fresh run: the recording services, no addresses, no quit request.
    static void Reset();
};

}  // namespace engine
