// Any JSON as a controller file, each clip path naming a one-second clip; then every index the
// controller hands out must point into its own lists.
#include <cstdlib>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "tests/support/fuzz_input.h"

namespace {

// The sign is tested before the cast, since a negative int would turn into a huge size; for an
// empty list no index passes.
bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// Checks each stored index against the list it points into. Only clip, from and trigger may be -1,
// meaning no clip, any state and no trigger; to, the default state and bool parameters must be
// real indices.
bool Consistent(const eng::AnimatorController& controller) {
    const std::size_t states = controller.states().size();
    const std::size_t parameters = controller.parameters().size();
    if (!InRange(controller.defaultState(), states)) return false;
    for (const eng::AnimState& state : controller.states()) {
        if (state.clip != -1 && !InRange(state.clip, controller.clips().size())) return false;
    }
    for (const eng::AnimTransition& transition : controller.transitions()) {
        if (transition.from != eng::AnimatorController::kAnyState && !InRange(transition.from, states)) return false;
        if (!InRange(transition.to, states)) return false;
        if (transition.trigger != -1 && !InRange(transition.trigger, parameters)) return false;
        for (const auto& condition : transition.bools) {
            if (!InRange(condition.parameter, parameters)) return false;
        }
    }
    return true;
}

}  // namespace

// Input that is not JSON, or that FromJson refuses, is a normal outcome and returns 0; only a
// controller that was built with a bad index aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json json = eng::fuzz::Json(data, size);
    if (json.is_discarded()) return 0;
    const auto loadClip = [](std::string_view path) -> std::shared_ptr<const eng::AnimationClip> {
        // Gives the reader's null-clip path some exercise as well.
        if (path.empty()) return nullptr;
        // Makes a new object per call, so states naming the same path still get separate entries
        // in clips().
        return std::make_shared<eng::AnimationClip>(std::string(path), 1.0f, true, std::vector<eng::AnimTrack>{});
    };
    const auto controller = eng::AnimatorController::FromJson(json, "Fuzz/Controller", loadClip);
    if (!controller) return 0;
    if (!Consistent(*controller)) std::abort();
    // Comes after the index check because StateLength subscripts states and clips without testing
    // the range.
    for (std::size_t state = 0; state < controller->states().size(); ++state) {
        (void)controller->StateLength(static_cast<int>(state));
    }
    return 0;
}
