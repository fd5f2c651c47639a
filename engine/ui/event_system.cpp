/*
 * Turns one pointer position per frame into handler calls on UI objects. Process rebuilds the
 * canvases, raycasts the pointer, then lets the phase of touch 0 choose between Press, Move and
 * Release, with scrolling last. Press stores the objects that own the press and the drag, and
 * later calls go to those rather than to whatever is under the pointer by then. Without touch 0,
 * the mouse position serves for hit testing and the wheel but starts no press. Wheel steps
 * collected by HandleEvent wait for the next Process.
 */
#include "engine/ui/event_system.h"

#include <SDL_events.h>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_order.h"
#include "engine/ui/graphic.h"

namespace eng {

namespace {

// The object's first enabled component implementing Handler, or null.
template <class Handler>
Behaviour* HandlerComponent(const GameObject* object) {
    if (!object) return nullptr;
    for (const auto& c : object->components()) {
        // The handler interfaces don't derive from the component class, so only a dynamic_cast can
        // find them.
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return c.get();
    }
    return nullptr;
}

// The first object from `from` up through its parents with an enabled Handler.
template <class Handler>
GameObject* FindHandlerObject(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        if (HandlerComponent<Handler>(&t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Calls every enabled Handler of the object; handlers may add components meanwhile.
template <class Handler, class Call>
void Execute(GameObject* object, Call&& call) {
    if (!object) return;
    const auto& components = object->components();
    // Indexing with the size reread each round copes with a list that grows during a call; a range
    // loop would hold iterators that growth can invalidate.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Behaviour* c = components[i].get();
        if (auto* handler = dynamic_cast<Handler*>(c); handler && c->isActiveAndEnabled()) call(*handler);
    }
}

// Searches by finger id because a touch's index need not match it. Other fingers never drive the
// UI.
const Touch* FindTouch0(const Input& input) {
    for (int i = 0; i < input.touchCount(); ++i) {
        if (input.GetTouch(i).fingerId == 0) return &input.GetTouch(i);
    }
    return nullptr;
}

// The active test is repeated here because a handler may have disabled the graphic since the
// elements were collected. Parts cut off by a mask can't be hit.
bool Hits(const CanvasElement& e, Vec2 screen) {
    return e.blocksRaycasts && e.graphic->raycastTarget && e.graphic->isActiveAndEnabled() &&
           (!e.clipped || e.clip.Contains(screen)) && e.graphic->HitTest(screen);
}

}  // namespace

GameObject* EventSystem::RaycastTop(const Scene& scene, Vec2 screen) const {
    GameObject* best = nullptr;
    int bestOrder = 0;
    // Canvases come in drawing order, so a later hit at the same sorting order is on top.
    ForEachCanvasInOrder(scene, [&](const Canvas& canvas) {
        if (!canvas.raycasterEnabled) return;
        const auto& elements = canvas.elements();
        // Elements are stored parents first, so going backwards meets the top-most one first. The
        // return below ends the search of this canvas only.
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
            if (!Hits(*it, screen)) continue;
            if (!best || canvas.sortingOrder >= bestOrder) {
                best = &it->graphic->gameObject();
                bestOrder = canvas.sortingOrder;
            }
            return;
        }
    });
    return best;
}

void EventSystem::Process(Scene& scene) {
    // Must come before the raycast, which reads the element lists of the canvases.
    ForEachCanvasInOrder(scene, [](Canvas& canvas) { canvas.Rebuild(); });
    const Input* input = scene.Service<Input>();
    const Touch* touch = input ? FindTouch0(*input) : nullptr;
    PointerEventData event;
    event.position = touch ? touch->position : input ? input->mousePosition() : Vec2{};
    event.delta = touch ? touch->deltaPosition : Vec2{};
    event.pressPosition = pressPosition_;
    event.hit = input ? RaycastTop(scene, event.position) : nullptr;
    pointerOverUI_ = event.hit != nullptr;

    if (!touch) {
        // A touch that vanished without an end phase still gets its press closed, but without a
        // click. With no press open this does nothing.
        Release(event, false);
    } else {
        switch (touch->phase) {
            case TouchPhase::Began:
                Press(event);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Move(event);
                break;
            case TouchPhase::Ended:
                // The last movement is delivered before the release, so it can still begin a drag
                // and thereby cancel the click.
                Move(event);
                Release(event, true);
                break;
            case TouchPhase::Canceled:
                Release(event, false);
                break;
        }
    }
    Scroll(event);
}

void EventSystem::Press(PointerEventData& event) {
    // Closes a press that is still open, without a click, before its state is overwritten.
    Release(event, false);
    pressed_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
    pressPosition_ = event.pressPosition = event.position;
    SetSelectedGameObject(FindHandlerObject<ISelectHandler>(event.hit));

    GameObject* down = FindHandlerObject<IPointerDownHandler>(event.hit);
    // Falls back to the click handler, so an object that handles only clicks can still own the
    // press.
    press_ = down ? down : FindHandlerObject<IPointerClickHandler>(event.hit);
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
    drag_ = FindHandlerObject<IDragHandler>(event.hit);
    Execute<IInitializePotentialDragHandler>(
        drag_.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(event); });
}

void EventSystem::Move(const PointerEventData& event) {
    if (!pressed_) return;
    GameObject* drag = drag_.get();
    if (!drag) return;
    const bool moving = event.delta.SqrLength() > 0;
    if (!dragging_ && moving) {
        const auto* first = dynamic_cast<const IDragHandler*>(HandlerComponent<IDragHandler>(drag));
        // Measures the straight distance from the press, not the path travelled. With a threshold
        // of 10, an offset of (6, 8) is exactly 10 and begins the drag, while (6, 7) is about 9.2
        // and does not.
        const bool pastThreshold = Vec2::Distance(event.position, pressPosition_) >= dragThreshold;
        if (first && (!first->UseDragThreshold() || pastThreshold)) {
            dragging_ = true;
            Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnBeginDrag(event); });
            // Dragging something else (a scroll view under a button) takes the press away.
            if (GameObject* press = press_.get(); press && press != drag) {
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
                press_.Reset();
                eligibleForClick_ = false;
            }
        }
    }
    // Also runs in the frame that began the drag, so OnDrag follows OnBeginDrag with that frame's
    // movement.
    if (dragging_ && moving) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(event); });
}

// Handlers are called in a fixed order: up, click, end of drag. The stored objects are cleared
// last because these calls need them.
void EventSystem::Release(const PointerEventData& event, bool allowClick) {
    if (!pressed_) return;
    pressed_ = false;
    if (GameObject* press = press_.get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
        // The search climbs from the current hit, so releasing over a child of the pressed object
        // counts as a click. Dragging the pressed object itself does not cancel it.
        if (allowClick && eligibleForClick_ && FindHandlerObject<IPointerClickHandler>(event.hit) == press) {
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
        }
    }
    if (dragging_) Execute<IDragHandler>(drag_.get(), [&](IDragHandler& h) { h.OnEndDrag(event); });
    dragging_ = false;
    press_.Reset();
    drag_.Reset();
}

void EventSystem::Scroll(PointerEventData& event) {
    if (pendingScroll_ == Vec2{}) return;
    event.scrollDelta = pendingScroll_;
    // The steps are used up even when nothing under the pointer scrolls, so they can't pile up for
    // a later frame.
    pendingScroll_ = {};
    Execute<IScrollHandler>(FindHandlerObject<IScrollHandler>(event.hit),
                            [&](IScrollHandler& h) { h.OnScroll(event); });
}

// A selected component that is disabled reads as no selection, but stays stored and counts again
// once enabled.
GameObject* EventSystem::currentSelectedGameObject() const {
    const Behaviour* selected = selected_.get();
    return selected && selected->isActiveAndEnabled() ? &selected->gameObject() : nullptr;
}

// Looks only at the object itself, not its parents; Press climbs to the handler's object before
// calling.
void EventSystem::SetSelectedGameObject(GameObject* object) {
    Behaviour* next = HandlerComponent<ISelectHandler>(object);
    Behaviour* previous = selected_.get();
    if (previous == next) return;
    // Stored before the callbacks, so a handler that asks for the selection already sees the new
    // one.
    selected_ = next;
    if (auto* handler = dynamic_cast<ISelectHandler*>(previous)) handler->OnDeselect();
    if (auto* handler = dynamic_cast<ISelectHandler*>(next)) handler->OnSelect();
}

bool EventSystem::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        // Several wheel events between frames add up: steps of 1 and 2 scroll by 3. A flipped
        // wheel reports reversed signs, which the factor undoes.
        pendingScroll_ += Vec2{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)} * flip;
        // Reported as unused, although the steps are kept for Process.
        return false;
    }
    Behaviour* selected = selected_.get();
    auto* handler = selected && selected->isActiveAndEnabled() ? dynamic_cast<ISelectHandler*>(selected) : nullptr;
    return handler && handler->OnSdlEvent(event);
}

}  // namespace eng
