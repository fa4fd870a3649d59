#include "platform/files/log.h"

#include <cstdio>

#include "platform/files/printable_text.h"

namespace engine {
namespace {
std::vector<LogEntry>& entries() {
    static std::vector<LogEntry> list;
    return list;
}
bool echo = false;

void write(LogLevel level, std::string_view text) {
    // Lines quote names and text from files and from typing: every line is made printable
    // here, once, so that no caller can let a control byte through to a terminal.
    std::string line = PrintableText(text);
    auto& list = entries();
    if (list.size() >= Log::kMaxEntries) list.erase(list.begin(), list.begin() + Log::kMaxEntries / 2);
    if (echo) std::fprintf(stderr, "[%s] %s\n", Log::LevelName(level), line.c_str());
    list.push_back({level, std::move(line)});
}
}  // namespace

void Log::Info(std::string_view text) { write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { write(LogLevel::Error, text); }
const std::vector<LogEntry>& Log::Entries() { return entries(); }
void Log::Clear() { entries().clear(); }
void Log::SetEcho(bool on) { echo = on; }

bool Log::Contains(std::string_view fragment, LogLevel level) {
    for (const auto& e : entries())
        if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace engine
