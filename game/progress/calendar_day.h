#pragma once
// Days as the player's calendar has them. The save keeps the day of the last start as text in one
// fixed form, "MM/dd/yyyy"; days between two dates are counted on the calendar, not in hours, so a
// daylight-saving change never makes a day of 23 or 25 hours count differently.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vs {

struct CalendarDay {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's length
    auto operator<=>(const CalendarDay&) const = default;
};

// Today in the local time zone.
CalendarDay LocalToday();

std::string FormatSaveDate(CalendarDay day);
// Only the form FormatSaveDate writes, and only a day the calendar has.
std::optional<CalendarDay> ParseSaveDate(std::string_view text);

// Calendar days from one day to another: 1 from yesterday to today, negative into the past.
int DaysBetween(CalendarDay from, CalendarDay to);

}  // namespace vs
