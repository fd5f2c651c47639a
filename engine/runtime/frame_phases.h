#pragma once
// The phases of one frame, in the order the game relies on. The engine runs every frame through
// RunFrame, and so do test scenes and benchmarks, with only the modules they have:
//   1. time advance
//   2. input (Input::BeginFrame, then FrameHooks::OnInput), then UI event processing
//   3. physics (collider poses, trigger callbacks, rag-doll bodies)
//   4. Start + Update, 5. routines, 6. LateUpdate
//   7. render: cameras, then UI canvases (visibility every frame, pixels only when
//      FrameHooks::Draws), then FrameHooks::OnRendered
//   8. end of frame: deferred destruction, then a requested scene load
namespace eng {

class EventSystem;
class Input;
class Physics2D;
class Renderer;
class Scene;
class SceneManager;
class Time;

// The modules a frame runs with; the phase of a missing one is skipped.
struct FrameModules {
    Input* input = nullptr;
    EventSystem* events = nullptr;
    Physics2D* physics = nullptr;
    Renderer* renderer = nullptr;
    SceneManager* scenes = nullptr;
};

// Where the one running the frame joins it. The defaults add nothing and draw no pixels.
class FrameHooks {
public:
    // After Input::BeginFrame, before the UI reads the input: where SDL events arrive and tests or
    // the autoplay bot press the pointer.
    virtual void OnInput(Input&) {}
    // Asked after LateUpdate: whether this frame rasterises.
    virtual bool Draws() { return false; }
    // After the renderer ended the frame: where screenshots are taken.
    virtual void OnRendered() {}

protected:
    ~FrameHooks() = default;
};

void RunFrame(Scene& scene, Time& time, double frameTime, const FrameModules& modules, FrameHooks& hooks);
// A frame without hooks, drawn or not.
void RunFrame(Scene& scene, Time& time, double frameTime, const FrameModules& modules = {}, bool draw = false);

// Phase 7 alone, for pictures of a frame already run and for render benchmarks.
void RenderFrame(Scene& scene, Renderer& renderer, bool draw);

}  // namespace eng
