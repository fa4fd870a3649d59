#pragma once
// The shipped analytics client: each design event is appended as one JSON line to
// analytics_events.jsonl in the data folder, whole or not at all, never through a link.
// No network traffic.
#include <string>

#include "platform/services/analytics_client.h"

namespace engine {

class FileAnalyticsClient : public AnalyticsClient {
public:
    static constexpr const char* kFileName = "analytics_events.jsonl";

    void Initialize() override;
    void NewDesignEvent(const std::string& eventId) override;

    int initializeCount() const { return initializeCount_; }
    static std::string FilePath();

private:
    int initializeCount_ = 0;
};

}  // namespace engine
