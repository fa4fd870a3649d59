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

// What became of a file the game made for the player (a photo): kept in the data folder,
// handed to the system's share sheet, or downloaded.
enum class FileOffer { Kept, Shared, Downloaded };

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
    // A short buzz, on a device that has one.
    virtual void Vibrate(int /*milliseconds*/) {}
    // Hands a file the game just wrote (`type`: its media type) to the player outside the
    // game; a device whose data folder the player reaches keeps it there.
    virtual FileOffer Offer(const std::string& /*path*/, const std::string& /*type*/) { return FileOffer::Kept; }
};

class Application {
public:
    // The folder where the save file and stored preferences live (`--data-dir`). It is
    // created on first use.
    static const std::string& persistentDataPath();
    // The same folder, named without making sure it is there: what a cache of a file in it
    // compares on each read to know whether the folder changed.
    static const std::string& persistentDataFolderName();
    static void SetPersistentDataPath(std::string path);

    static OpenResult OpenURL(const std::string& url);
    static void Quit();
    static bool quitRequested();
    // The device's buzz (the game decides whether the player wants it).
    static void Vibrate(int milliseconds);
    // Every buzz asked for in this run, in milliseconds, in order.
    static const std::vector<int>& vibrations();
    static FileOffer OfferFile(const std::string& path, const std::string& type);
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
