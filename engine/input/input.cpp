/*
 * Turns SDL events and simulated input into touch and key state that can be polled during a frame.
 * BeginFrame ages the previous state and must run before the frame's new events, or it would wipe
 * their one-frame marks. Real events, queued taps and direct calls all go through the same pointer
 * and key methods, so they follow the same rules.
 */
#include "engine/input/input.h"

#include <SDL.h>

namespace eng {

void Input::BeginFrame() {
    // Removal comes before the loop, so a touch the loop ends stays visible for this frame.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.deltaPosition = {};
        if (releaseNextFrame_) {
            t.phase = TouchPhase::Ended;
        } else {
            t.phase = TouchPhase::Stationary;
        }
    }
    releaseNextFrame_ = false;
    std::erase_if(keys_, [](const KeyState& k) { return !k.held && !k.down; });
    // Clears the one-frame marks; held lasts until KeyUp.
    for (KeyState& k : keys_) k.down = k.up = false;
    // Runs after ageing, so the tap shows as Began in this frame, Ended in the next and is gone in
    // the one after.
    if (queuedTap_) {
        PointerMove(*queuedTap_);
        PointerDown(*queuedTap_);
        PointerUp(*queuedTap_);
        queuedTap_.reset();
    }
}

void Input::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) PointerDown(ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) PointerUp(ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION: PointerMove(ToScreen(e.motion.x, e.motion.y)); break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) KeyDown(e.key.keysym.sym);
            break;
        case SDL_KEYUP: KeyUp(e.key.keysym.sym); break;
        default: break;
    }
}

void Input::PointerDown(Vec2 screen) {
    pointer_ = screen;
    pointerHeld_ = true;
    touches_.clear();
    // The list was just cleared, so there is at most one touch, with finger id 0.
    touches_.push_back({0, screen, {}, TouchPhase::Began});
}

void Input::PointerMove(Vec2 screen) {
    Vec2 delta = screen - pointer_;
    pointer_ = screen;
    if (!pointerHeld_ || touches_.empty()) return;
    Touch& t = touches_.front();
    // Adds up over the frame's motion events: x going 100, 104, 110 gives a delta of 10.
    t.deltaPosition += delta;
    t.position = screen;
    // A touch that moves in its first frame stays Began, so its start isn't missed.
    if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
}

void Input::PointerUp(Vec2 screen) {
    pointer_ = screen;
    pointerHeld_ = false;
    if (touches_.empty()) return;
    Touch& t = touches_.front();
    t.position = screen;
    // Ending it now would hide the press from code that polls once a frame, so BeginFrame ends it
    // later.
    if (t.phase == TouchPhase::Began) {
        releaseNextFrame_ = true;
    } else {
        t.phase = TouchPhase::Ended;
    }
}

Input::KeyState* Input::FindKey(int keycode) {
    for (KeyState& k : keys_) {
        if (k.keycode == keycode) return &k;
    }
    return nullptr;
}

const Input::KeyState* Input::FindKey(int keycode) const { return const_cast<Input*>(this)->FindKey(keycode); }

void Input::KeyDown(int keycode) {
    KeyState* k = FindKey(keycode);
    if (!k) {
        keys_.push_back({keycode, false, false, false});
        k = &keys_.back();
    }
    // A repeated press of a held key doesn't count as a new one.
    if (!k->held) k->down = true;
    k->held = true;
}

void Input::KeyUp(int keycode) {
    if (KeyState* k = FindKey(keycode)) {
        k->held = false;
        // The down mark is left set, so a press and release within one frame reports both.
        k->up = true;
    }
}

bool Input::GetKey(int keycode) const {
    const KeyState* k = FindKey(keycode);
    return k && k->held;
}
bool Input::GetKeyDown(int keycode) const {
    const KeyState* k = FindKey(keycode);
    return k && k->down;
}
bool Input::GetKeyUp(int keycode) const {
    const KeyState* k = FindKey(keycode);
    return k && k->up;
}

}  // namespace eng
