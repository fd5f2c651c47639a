/*
 * Reads the system clock and turns its time points into a local calendar day or a microsecond
 * count.
 */
#include "server/src/server_clock.h"

#include <ctime>

namespace vserver {

ServerClock SystemClock() {
    return [] { return std::chrono::system_clock::now(); };
}

std::int64_t CalendarDay(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0: 127, 0 and 1 give 20270000 + 100 + 1 = 20270101.
    return (local.tm_year + 1900) * 10000LL + (local.tm_mon + 1) * 100LL + local.tm_mday;
}

std::int64_t MicrosecondsSinceEpoch(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count();
}

}  // namespace vserver
