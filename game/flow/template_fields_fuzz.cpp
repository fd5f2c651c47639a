// Any JSON as the fields of a game component: every key read as a template path and as a list of
// template paths, against the real resources.
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "game/flow/template_fields.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json json = eng::fuzz::Json(data, size);
    if (!json.is_object()) return 0;
    static eng::Time time;
    static eng::Scene scene(time);
    static eng::GameObject& owner = scene.CreateObject("Owner");
    // A fresh cache per input: nothing loaded by one input is found ready by the next.
    eng::Resources resources({VINESWING_RESOURCES});
    eng::TemplateContext context(resources, owner, "Fuzz/Fields");
    for (const auto& item : json.items()) {
        vs::TemplateRef loaded;
        vs::ReadTemplate(json, item.key(), loaded, context);
        std::vector<vs::TemplateRef> list;
        vs::ReadTemplates(json, item.key(), list, context);
    }
    return 0;
}
