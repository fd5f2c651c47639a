#pragma once
// A headless engine among the real resources, started once per fuzzing process, for harnesses
// that build objects: templates and the components in them.
#include <cstdlib>
#include <string>

#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/runtime/engine.h"
#include "tests/support/fuzz_input.h"

namespace eng::fuzz {

inline Engine& HeadlessEngine() {
    static const ScratchFolder dataFolder("vs-engine-fuzz");
    static Engine engine;
    static const bool started = [] {
        EngineConfig config;
        config.headless = true;
        config.width = 320;
        config.height = 180;
        config.resourceRoots = {VINESWING_RESOURCES};
        config.platform.dataFolder = dataFolder.Empty();
        std::string error;
        return engine.Initialize(config, error);
    }();
    if (!started) std::abort();
    return engine;
}

// Any JSON as a template: compiled, built, run for a frame, then destroyed.
inline void BuildAndDestroy(Engine& engine, const std::uint8_t* data, std::size_t size) {
    const nlohmann::json json = Json(data, size);
    if (json.is_discarded()) return;
    const auto source = Template::Compile(json, "Fuzz/Template", engine.resources());
    if (!source) return;
    GameObject* root = Instantiate(engine.scene(), *source, nullptr, {1, 2, 0}, 30);
    engine.Step();
    engine.scene().Destroy(root);
    engine.Step();
    engine.resources().UnloadUnusedAssets();
}

}  // namespace eng::fuzz
