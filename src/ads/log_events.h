#pragma once
// The sink of the template framework's progress events: it takes them and drops them.
// The sink is a plain object of its own, created on first use and attached to no scene.
#include <memory>
#include <string>

class LogEvents {
public:
    // Never null.
    static LogEvents* Instance();

    void Event(const std::string& SceneName, const std::string& Identifier, const std::string& value);
    void EventStarted(const std::string& SceneName, const std::string& Identifier, const std::string& value);
    void EventCompleted(const std::string& SceneName, const std::string& Identifier, const std::string& value);
    void EventFailed(const std::string& SceneName, const std::string& Identifier, const std::string& value);

private:
    static inline std::unique_ptr<LogEvents> instance;
};
