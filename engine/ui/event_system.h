#pragma once
// Routes the pointer (touch 0, or the mouse while no touch is down) to the UI. The runtime
// provides it to the scene, feeds it every SDL event (HandleEvent) and calls Process once per frame
// right after input, before Update.
//
// Process rebuilds every canvas, finds the top-most raycast target under the pointer (canvas
// sortingOrder, then hierarchy order: children over parents, later siblings over earlier ones;
// skipping graphics with raycastTarget off, canvases whose raycaster is off and subtrees whose
// CanvasGroup does not block raycasts) and sends the handler calls of event_handlers.h: down on
// press, up on release to the pressed object, click when released over the same object, drag
// once the pointer moved past dragThreshold, scroll for the wheel. A press also selects the
// ISelectHandler under it (an input field gets focus), or clears the selection.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

union SDL_Event;

namespace eng {

class Behaviour;
class GameObject;
class Scene;
class Input;

class EventSystem {
public:
    void Process(Scene& scene);

    // Whether the pointer was over a raycast target of the UI in this frame's Process: the game
    // ignores taps that land on buttons.
    bool IsPointerOverGameObject() const { return pointerOverUI_; }
    // The top-most raycast target at a screen point, from the canvases as last rebuilt; null if none.
    GameObject* RaycastTop(const Scene& scene, Vec2 screen) const;

    GameObject* currentSelectedGameObject() const;
    // Selects the object's ISelectHandler (null or an object without one clears the selection).
    void SetSelectedGameObject(GameObject* object);

    // Mouse wheel steps for the next Process; text and keys go to the selected object.
    // True when the event was used.
    bool HandleEvent(const SDL_Event& event);

    // Pixels the pointer must move from the press before a drag begins.
    float dragThreshold = 10;

private:
    void Press(PointerEventData& event);
    void Move(const PointerEventData& event);
    void Release(const PointerEventData& event, bool allowClick);
    void Scroll(PointerEventData& event);

    bool pointerOverUI_ = false;
    bool pressed_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    Vec2 pressPosition_;
    Vec2 pendingScroll_;
    Ref<GameObject> press_;
    Ref<GameObject> drag_;
    Ref<Behaviour> selected_;
};

}  // namespace eng
