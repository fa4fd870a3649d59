#include "ads/simulated/analytics_client_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/engine/application.h"
#include "platform/files/json.h"
#include "platform/files/log.h"

namespace engine {
namespace {

// Appends `line` whole or not at all. The file (mode 0600) is opened without following a
// link (a link in its place could point anywhere outside the data folder) and only when it
// is a regular file; a line cut short by a full disk is cut off again, and a file that ends inside a line
// (an older failure, a crash) gets the newline first, so every later event starts a line.
bool AppendWholeLine(const std::string& path, std::string line, std::string& reason) {
    const int handle = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (handle < 0) {
        // O_NOFOLLOW says ELOOP for a link in the file's place.
        reason = errno == ELOOP ? "it is a link, and the game writes only a file of its own there" : std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(handle, &info) == 0;
    if (ok && !S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        ok = false;
    }
    // The player's alone, as every file of the data folder is, also when an older run made
    // it readable by others.
    if (ok && (info.st_mode & 077) != 0) (void)::fchmod(handle, info.st_mode & 0700);
    char last = '\n';
    if (ok && info.st_size > 0 && ::pread(handle, &last, 1, info.st_size - 1) != 1) last = '\n';
    if (ok && last != '\n') line.insert(line.begin(), '\n');
    std::size_t written = 0;
    while (ok && written < line.size()) {
        const ssize_t n = ::write(handle, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = n < 0 ? std::strerror(errno) : "nothing was written";
            ok = false;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (!ok && written > 0 && ::ftruncate(handle, info.st_size) != 0) reason += "; a part of the line stays, ended by the next event";
    ::close(handle);
    return ok;
}

}  // namespace

std::string FileAnalyticsClient::FilePath() {
    return (std::filesystem::path(Application::persistentDataPath()) / kFileName).string();
}

void FileAnalyticsClient::Initialize() { ++initializeCount_; }

void FileAnalyticsClient::NewDesignEvent(const std::string& eventId) {
    Json line;
    line["category"] = "design";
    line["event_id"] = eventId;
    const std::string path = FilePath();
    // JSON text escapes every control character, so one event stays one line.
    std::string reason;
    if (!AppendWholeLine(path, line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n", reason))
        Log::Warning("Analytics: could not append a design event to " + path + ": " + reason);
}

}  // namespace engine
