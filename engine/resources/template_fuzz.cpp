// Any JSON as a template of engine components, built in a headless engine among the real
// resources, run for a frame, then destroyed.
#include <cstdlib>

#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/runtime/engine.h"
#include "tests/support/fuzz_input.h"

namespace {

eng::Engine& HeadlessEngine() {
    static const eng::fuzz::ScratchFolder dataFolder("vs-template-fuzz");
    static eng::Engine engine;
    static const bool started = [] {
        eng::EngineConfig config;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json json = eng::fuzz::Json(data, size);
    if (json.is_discarded()) return 0;
    eng::Engine& engine = HeadlessEngine();
    const auto source = eng::Template::Compile(json, "Fuzz/Template", engine.resources());
    if (!source) return 0;
    eng::GameObject* root = eng::Instantiate(engine.scene(), *source, nullptr, {1, 2, 0}, 30);
    engine.Step();
    engine.scene().Destroy(root);
    engine.Step();
    engine.resources().UnloadUnusedAssets();
    return 0;
}
