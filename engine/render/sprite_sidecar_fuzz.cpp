// Any bytes as the sidecar of an image: never a negative density.
#include <cstdlib>

#include "engine/render/sprite_sidecar.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const eng::fuzz::ScratchFolder folder("vs-sidecar-fuzz");
    folder.Empty();
    const std::filesystem::path image = folder.path() / "image.svg";
    folder.Write(eng::SidecarPath(image).filename().string(), eng::fuzz::Text(data, size));
    if (eng::ReadSpriteSettings(image).pixelsPerUnit < 0) std::abort();
    return 0;
}
