#pragma once
// The server's wall clock, replaceable in tests, and the calendar day the daily ranking uses.
#include <chrono>
#include <cstdint>
#include <functional>

namespace vserver {

using ServerClock = std::function<std::chrono::system_clock::time_point()>;

ServerClock SystemClock();

// The day in the server's time zone, as YYYYMMDD (20270101).
std::int64_t CalendarDay(std::chrono::system_clock::time_point time);
std::int64_t MicrosecondsSinceEpoch(std::chrono::system_clock::time_point time);

}  // namespace vserver
