#pragma once
// The window's size on the desktop: the logical picture, scaled down to fit the display's usable
// area with the window's own frame, so a 1920x1080 game never runs off a 1080p desktop.
#include <optional>

struct SDL_Window;

namespace eng {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The frame a window manager draws around the window, in pixels.
struct WindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// Where the window's drawing area goes on the desktop.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    WindowSize size;
    bool operator==(const WindowPlacement&) const = default;
};

// A usable area of the desktop (display coordinates).
struct DisplayArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest size of the logical aspect within the space, never above the logical size; the
// logical size when the space is unknown (not positive).
WindowSize FitWindowSize(WindowSize logical, WindowSize space);

// The fitted drawing area with its frame centred in the usable area. Unknown borders are taken as
// a usual title bar, so the window is never taller than the area.
WindowPlacement PlaceWindow(WindowSize logical, DisplayArea usable, std::optional<WindowBorders> borders);

// Resizes and centres the window on its display to fit, frame included.
void FitWindowToDisplay(SDL_Window& window, WindowSize logical);

}  // namespace eng
