/*
 * Each call site's flag limits the logging alone: the abort sits outside that test, so a build
 * without NDEBUG stops even when the flag was already set.
 */
#include "engine/core/check.h"

#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace eng::detail {

void CheckFailed(std::atomic_flag& reported, const char* condition, const char* file, int line) {
    if (!reported.test_and_set()) {
        Log::Error(std::string("check failed: ") + condition + " at " + file + ":" + std::to_string(line));
    }
#ifndef NDEBUG
    std::abort();
#endif
}

}  // namespace eng::detail
