// Any bytes as an SVG document: the size is positive or absent.
#include <cstdlib>

#include "engine/render/svg_size.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto userSize = eng::SvgUserSize(eng::fuzz::Text(data, size))) {
        if (!(userSize->x > 0 && userSize->y > 0)) std::abort();
    }
    return 0;
}
