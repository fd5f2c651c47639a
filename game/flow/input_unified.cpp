/*
 * Answers the game's tap questions from the scene's input and event services. Without the service
 * a query needs, it reports no tap, a zero position or no UI hit.
 */
#include "game/flow/input_unified.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace vs::InputUnified {

bool GetMouseDown(const eng::Scene& scene) {
    const eng::Input* input = scene.Service<eng::Input>();
    return input && input->touchCount() > 0 && input->GetTouch(0).phase == eng::TouchPhase::Began;
}

eng::Vec3 MousePosition(const eng::Scene& scene) {
    const eng::Input* input = scene.Service<eng::Input>();
    // Zero can also be a real screen position, so it does not tell the caller that no touch
    // exists.
    if (!input || input->touchCount() == 0) return {};
    return {input->GetTouch(0).position, 0};
}

bool IsClickUI(const eng::Scene& scene) {
    const eng::EventSystem* events = scene.Service<eng::EventSystem>();
    return events && events->IsPointerOverGameObject();
}

}  // namespace vs::InputUnified
