#pragma once
// VS_CHECK(condition): an invariant, a state that only wrong code can produce. It reads as the
// condition, so a caller can still step around the broken state:
//     if (!VS_CHECK(owner == this)) return;
// A failed check logs one error naming the condition, file and line, once per call site however
// often it fails, and in builds without NDEBUG (debug and sanitizer builds) then aborts, so that
// those runs stop where the fault shows. Parts that are optional by design and data from outside
// are no invariants: they return quietly or log, and never abort.
#include <atomic>

namespace eng::detail {

// Logs the failed check unless `reported` is set already; aborts in builds without NDEBUG.
void CheckFailed(std::atomic_flag& reported, const char* condition, const char* file, int line);

}  // namespace eng::detail

// A macro for the condition's text, file and line; the lambda gives each call site its own flag.
#define VS_CHECK(condition)                                                        \
    (static_cast<bool>(condition) || [] {                                          \
        static std::atomic_flag reported;                                          \
        ::eng::detail::CheckFailed(reported, #condition, __FILE__, __LINE__);      \
        return false;                                                              \
    }())
