// Any JSON as a template of engine components, built in a headless engine among the real
// resources, run for a frame, then destroyed.
#include "tests/support/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::fuzz::BuildAndDestroy(eng::fuzz::HeadlessEngine(), data, size);
    return 0;
}
