/*
 * Pins the date text the save uses and the count of days between two dates. Text is written as
 * month, day and four-digit year, read back to an equal day, and refused with nullopt in any other
 * listed form; differences are signed whole days.
 */
#include "game/progress/calendar_day.h"

#include <gtest/gtest.h>

#include <string>

namespace vs {
namespace {

TEST(CalendarDayTest, TheSaveDateReadsBackWhatItWrites) {
    // The third day is a leap day, which the reader has to accept for 2028.
    for (const CalendarDay day : {CalendarDay{2027, 1, 4}, CalendarDay{1999, 12, 31}, CalendarDay{2028, 2, 29}}) {
        const std::string text = FormatSaveDate(day);
        EXPECT_EQ(ParseSaveDate(text), day) << text;
    }
    EXPECT_EQ(FormatSaveDate({2027, 1, 4}), "01/04/2027");
}

TEST(CalendarDayTest, OnlyTheSavesOwnFormOfARealDayIsRead) {
    // Among these, 02/29/2027 has the right shape but fails because 2027 is no leap year.
    for (const char* text : {"", "1/4/2027", "2027-01-04", "01/04/27", "13/01/2027", "00/10/2027", "02/29/2027",
                             "04/31/2027", "+1/04/2027", "01/04/2027 ", "01-04-2027", "ab/cd/efgh", "01/04/-027"}) {
        EXPECT_EQ(ParseSaveDate(text), std::nullopt) << '"' << text << '"';
    }
}

// Counted on the calendar: the nights of a daylight-saving change (28 March and 31 October 2027 in
// Europe, 14 March 2027 in North America) are one day like any other.
TEST(CalendarDayTest, DaysAreCalendarDays) {
    struct Case {
        CalendarDay from, to;
        int days;
    };
    // The sign follows the order: 5 January to 4 January gives -1. 28 February to 1 March 2028
    // gives 2, since the 29th lies between.
    const Case cases[] = {
        {{2027, 1, 3}, {2027, 1, 4}, 1},    {{2026, 12, 31}, {2027, 1, 1}, 1}, {{2028, 2, 28}, {2028, 3, 1}, 2},
        {{2027, 3, 27}, {2027, 3, 28}, 1},  {{2027, 3, 28}, {2027, 3, 29}, 1}, {{2027, 10, 31}, {2027, 11, 1}, 1},
        {{2027, 3, 14}, {2027, 3, 15}, 1},  {{2027, 1, 4}, {2027, 1, 4}, 0},   {{2027, 1, 5}, {2027, 1, 4}, -1},
        {{2027, 1, 1}, {2027, 1, 4}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DaysBetween(c.from, c.to), c.days) << FormatSaveDate(c.from) << " to " << FormatSaveDate(c.to);
    }
}

}  // namespace
}  // namespace vs
