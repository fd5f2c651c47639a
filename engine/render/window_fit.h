#pragma once
// The window's size on the desktop: the logical picture, scaled down to fit the display's usable
// area with the window's own frame, so a 1920x1080 game never runs off a 1080p desktop.
struct SDL_Window;

namespace eng {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The largest size of the logical aspect within the space, never above the logical size; the
// logical size when the space is unknown (not positive).
WindowSize FitWindowSize(WindowSize logical, WindowSize space);

// Resizes and centres the window on its display to fit, frame included.
void FitWindowToDisplay(SDL_Window& window, WindowSize logical);

}  // namespace eng
