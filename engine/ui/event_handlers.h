#pragma once
// What a component implements to receive pointer events from the EventSystem. An event goes to
// the first object, from the one under the pointer up through its parents, that has an enabled
// component implementing the handler.
#include "engine/core/math.h"

union SDL_Event;

namespace eng {

class GameObject;

struct PointerEventData {
    Vec2 position;              // screen pixels, origin bottom left
    Vec2 delta;                 // movement since the last frame
    Vec2 pressPosition;         // where the press began
    Vec2 scrollDelta;           // wheel steps (y up), for IScrollHandler
    GameObject* hit = nullptr;  // the top-most object under the pointer, if any
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Sent to the object that received the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A press and a release over the same handler, without a drag by another handler in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// Sent on press to the object that would be dragged, before any drag begins.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
    // False starts the drag with the first movement (sliders), not after the drag threshold.
    virtual bool UseDragThreshold() const { return true; }
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};

// The selected object (an input field that has focus) gets these when selection changes, and the
// SDL events the runtime feeds to the event system.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    // True when the event was used.
    virtual bool OnSdlEvent(const SDL_Event& /*event*/) { return false; }
};

}  // namespace eng
