/*
 * Writes each design event as one line of JSON at the end of a file in the persistent data folder.
 * Initialize only counts its calls; events can be written without it.
 */
#include "platform/analytics_client_file.h"

#include <filesystem>
#include <fstream>

#include "platform/application.h"
#include "platform/json.h"
#include "platform/log.h"

namespace engine {

std::string FileAnalyticsClient::FilePath() {
    return (std::filesystem::path(Application::persistentDataPath()) / kFileName).string();
}

void FileAnalyticsClient::Initialize() { ++initializeCount_; }

void FileAnalyticsClient::NewDesignEvent(const std::string& eventId) {
    Json line;
    line["category"] = "design";
    line["event_id"] = eventId;
    const std::string path = FilePath();
    // Opened anew for each event and flushed at once, so no event waits in a buffer between calls.
    // A failure costs the event and a warning, nothing more.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    // JSON text escapes every control character, so one event stays one line.
    if (!(out << line.dump() << '\n') || !out.flush()) Log::Warning("Analytics: could not append a design event to " + path);
}

}  // namespace engine
