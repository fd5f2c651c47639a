/*
 * Converts calendar days between the device's local date, the save's month/day/year text and a
 * distance in days, leaving validity and day arithmetic to std::chrono.
 */
#include "game/progress/calendar_day.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace vs {
namespace {

std::chrono::year_month_day AsYmd(CalendarDay day) {
    return std::chrono::year{day.year} / std::chrono::month{static_cast<unsigned>(day.month)} /
           std::chrono::day{static_cast<unsigned>(day.day)};
}

// The decimal digits of text; none when a character is no digit.
std::optional<int> Digits(std::string_view text) {
    // Empty text would give 0, and long text could overflow; the parser's fixed pieces of two and
    // four characters avoid both.
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

CalendarDay LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so a tm_year of 100 becomes 2000 and a tm_mon
    // of 0 becomes January.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string FormatSaveDate(CalendarDay day) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", day.month, day.day, day.year);
    return text;
}

std::optional<CalendarDay> ParseSaveDate(std::string_view text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    const auto month = Digits(text.substr(0, 2)), day = Digits(text.substr(3, 2)), year = Digits(text.substr(6, 4));
    if (!month || !day || !year) return std::nullopt;
    const CalendarDay parsed{*year, *month, *day};
    // Digits alone would let 30 February through.
    if (!AsYmd(parsed).ok()) return std::nullopt;
    return parsed;
}

// Negative when to is the earlier day. From 28 February to 1 March is 2 in a leap year and 1
// otherwise.
int DaysBetween(CalendarDay from, CalendarDay to) {
    const std::chrono::sys_days a{AsYmd(from)}, b{AsYmd(to)};
    return static_cast<int>((b - a).count());
}

}  // namespace vs
