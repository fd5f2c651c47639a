#pragma once
// Heap allocations made through C++ operator new anywhere in the benchmark binary (the global
// operators are replaced in this binary only). Plain malloc calls from C libraries are not seen.
#include <cstdint>

namespace vs::bench {

// Allocations made so far on the calling thread.
std::uint64_t AllocationCount();

}  // namespace vs::bench
