/*
 * Converts between moments, day numbers and date text. Of and Parse both end in Number, so a day
 * read from a file compares directly with today's.
 */
#include "core/calendar_day.h"

#include <cstdio>
#include <ctime>

namespace CalendarDay {
namespace {
// Expects a date that exists. 1970-01-01 gives 0 and 1970-02-01 gives 31.
int Number(int year, unsigned month, unsigned day) {
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    return static_cast<int>(std::chrono::sys_days{date}.time_since_epoch().count());
}
}  // namespace

int Of(std::chrono::system_clock::time_point moment) {
    const std::time_t t = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&t, &local);
    // Only the local date's fields are used, so a day of 23 or 25 hours still counts as one. The
    // tm fields count years from 1900 and months from 0.
    return Number(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
}

std::string Text(int day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

std::optional<int> Parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (std::size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            parts[p] = parts[p] * 10 + (text[i] - '0');
        }
    const std::chrono::year_month_day date{std::chrono::year{parts[0]}, std::chrono::month{static_cast<unsigned>(parts[1])},
                                           std::chrono::day{static_cast<unsigned>(parts[2])}};
    // Digits alone are not enough: without this check 2026-02-30 would be counted as 2 March.
    if (!date.ok()) return std::nullopt;
    return Number(parts[0], static_cast<unsigned>(parts[1]), static_cast<unsigned>(parts[2]));
}

}  // namespace CalendarDay
