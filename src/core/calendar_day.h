#pragma once
// Calendar days as whole numbers (days since 1970-01-01 in the device's own time zone), so
// that "the next day" and "a day missed" are plain arithmetic, and their "YYYY-MM-DD" text
// for the files that keep them.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace CalendarDay {

// The local calendar day of a moment.
int Of(std::chrono::system_clock::time_point moment);
// "2026-12-25".
std::string Text(int day);
// The day a "YYYY-MM-DD" text names; nothing for any other text or a date that does not exist.
std::optional<int> Parse(std::string_view text);

}  // namespace CalendarDay
