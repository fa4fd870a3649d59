#pragma once
// An analytics client that keeps what the game sends it, for tests to read.
#include <string>
#include <vector>

#include "platform/services/analytics_client.h"

namespace testsupport {

class RecordingAnalytics : public engine::AnalyticsClient {
public:
    void Initialize() override { ++initializations; }
    void NewDesignEvent(const std::string& eventId) override { events.push_back(eventId); }
    int initializations = 0;
    std::vector<std::string> events;
};

}  // namespace testsupport
