// Any JSON as a material file, textures looked up among the real resources.
#include "engine/render/material_file.h"
#include "engine/resources/resources.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json json = eng::fuzz::Json(data, size);
    if (!json.is_object()) return 0;
    // A fresh cache per input: every texture path is looked up again, none piles up.
    eng::Resources resources({VINESWING_RESOURCES});
    const eng::Material material = eng::ParseMaterial(json, resources, "Fuzz/Material");
    (void)material.GetTextureST("_MainTex");
    return 0;
}
