#pragma once
// Touches and keys for one frame. On the desktop the left mouse button is touch 0.
// Screen positions are in logical pixels with the origin at the bottom left, y up.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

union SDL_Event;

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Logical screen height, to turn SDL's y-down coordinates into y-up ones.
    void SetScreenHeight(float height) { screenHeight_ = height; }

    // Ages last frame's state: ended touches vanish, began/moved touches become stationary,
    // key presses stop being "down this frame".
    void BeginFrame();
    void HandleEvent(const SDL_Event& event);

    // The same path a real pointer takes; the bot and tests tap through these.
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    void KeyDown(int keycode);
    void KeyUp(int keycode);
    // A tap asked for between frames (tests, tools): it begins in the next frame and ends in the
    // one after, as a quick click does.
    void QueueTap(Vec2 screen) { queuedTap_ = screen; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    Vec2 mousePosition() const { return pointer_; }

    bool GetKey(int keycode) const;
    bool GetKeyDown(int keycode) const;
    bool GetKeyUp(int keycode) const;

private:
    Vec2 ToScreen(int sdlX, int sdlY) const { return {static_cast<float>(sdlX), screenHeight_ - sdlY}; }
    struct KeyState {
        int keycode;
        bool held, down, up;
    };
    KeyState* FindKey(int keycode);
    const KeyState* FindKey(int keycode) const;

    float screenHeight_ = 1080;
    Vec2 pointer_;
    bool pointerHeld_ = false;
    // A press and release within one frame still shows the touch as began; it ends next frame.
    bool releaseNextFrame_ = false;
    std::optional<Vec2> queuedTap_;
    std::vector<Touch> touches_;
    std::vector<KeyState> keys_;
};

}  // namespace eng
