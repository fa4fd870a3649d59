#pragma once
// The analytics service the game reports usage to: design events only. The shipped client
// writes them to a file in the data folder (analytics_client_file.h).
#include <string>

namespace engine {

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    // May be asked more than once; later requests are harmless.
    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& eventId) = 0;
};

}  // namespace engine
