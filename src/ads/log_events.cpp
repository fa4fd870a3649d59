/*
 * Hands every caller the same lazily made object, whose event methods have empty bodies and ignore
 * their arguments.
 */
#include "ads/log_events.h"

LogEvents* LogEvents::Instance() {
    if (!instance) instance = std::make_unique<LogEvents>();
    // Ownership stays with the static pointer, so callers must not delete it.
    return instance.get();
}

void LogEvents::Event(const std::string&, const std::string&, const std::string&) {}
void LogEvents::EventStarted(const std::string&, const std::string&, const std::string&) {}
void LogEvents::EventCompleted(const std::string&, const std::string&, const std::string&) {}
void LogEvents::EventFailed(const std::string&, const std::string&, const std::string&) {}
