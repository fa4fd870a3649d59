#pragma once
// The engine log: debug, information, warning and error lines. Every line is kept in memory
// (the dump and the tests read it); all but debug lines are echoed to standard error when echo
// is on, so that a developer's trace never reaches a player's console. Every line is
// kept and echoed as PrintableText makes it: control bytes and hidden marks as escapes.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    static const std::vector<LogEntry>& Entries();
    static void Clear();
    // Echo to standard error (on in the program, off in tests).
    static void SetEcho(bool on);
    // Kept lines are capped so that a long soak run does not grow without bound; the
    // oldest half is dropped when the cap is reached.
    static constexpr std::size_t kMaxEntries = 10000;

    static bool Contains(std::string_view fragment, LogLevel level);
    static const char* LevelName(LogLevel level);
};

}  // namespace engine
