/*
 * Runs the phases of a frame in a fixed order over whichever modules are given, calling the hooks
 * between them. Both RunFrame overloads share one sequence.
 */
#include "engine/runtime/frame_phases.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/renderer.h"
#include "engine/resources/scene_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/render_canvases.h"

namespace eng {

namespace {

// Lets the overload without hooks reuse the main one by answering Draws with a fixed value.
class FixedDraw final : public FrameHooks {
public:
    explicit FixedDraw(bool draw) : draw_(draw) {}
    bool Draws() override { return draw_; }

private:
    bool draw_;
};

}  // namespace

void RunFrame(Scene& scene, Time& time, double frameTime, const FrameModules& modules, FrameHooks& hooks) {
    time.Advance(frameTime);
    if (modules.input) {
        modules.input->BeginFrame();
        hooks.OnInput(*modules.input);
    }
    if (modules.events) modules.events->Process(scene);
    // Takes the delta that Advance has just set, not the raw frameTime, so physics and components
    // share one step.
    if (modules.physics) modules.physics->Step(scene, time.deltaTime());
    scene.RunStart();
    scene.RunUpdate();
    scene.RunRoutines();
    scene.RunLateUpdate();
    if (modules.renderer) {
        RenderFrame(scene, *modules.renderer, hooks.Draws());
        hooks.OnRendered();
    }
    scene.EndFrame();
    // Comes after EndFrame, so a scene requested during Update replaces the old one when no phase
    // is still using its objects.
    if (modules.scenes) modules.scenes->ApplyPendingLoad(scene);
}

void RunFrame(Scene& scene, Time& time, double frameTime, const FrameModules& modules, bool draw) {
    FixedDraw hooks(draw);
    RunFrame(scene, time, frameTime, modules, hooks);
}

void RenderFrame(Scene& scene, Renderer& renderer, bool draw) {
    renderer.BeginFrame();
    renderer.RenderCameras(scene, draw);
    RenderCanvases(scene, renderer);
    renderer.EndFrame(draw);
}

}  // namespace eng
