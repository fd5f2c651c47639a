#include "engine/render/window_fit.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace eng {

namespace {

constexpr int kUsualTitleBar = 40;
// A window manager frames a new window within a few milliseconds of its mapping.
constexpr Uint32 kFrameWaitMs = 250;
constexpr Uint32 kFramePollMs = 5;

bool AnyBorder(const WindowBorders& b) { return b.top > 0 || b.left > 0 || b.bottom > 0 || b.right > 0; }

// The frame is only known once the window manager has answered the window's mapping: until then
// it reads as none, and a window fitted to that runs off the bottom by its title bar.
std::optional<WindowBorders> WaitForBorders(SDL_Window& window) {
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        SDL_PumpEvents();
        WindowBorders b;
        if (SDL_GetWindowBordersSize(&window, &b.top, &b.left, &b.bottom, &b.right) != 0) return std::nullopt;
        if (AnyBorder(b)) return b;
        if (SDL_GetTicks() - start >= kFrameWaitMs) return std::nullopt;
        SDL_Delay(kFramePollMs);
    }
}

}  // namespace

WindowSize FitWindowSize(WindowSize logical, WindowSize space) {
    if (space.width <= 0 || space.height <= 0 || logical.width <= 0 || logical.height <= 0) return logical;
    if (space.width >= logical.width && space.height >= logical.height) return logical;
    // Compare the two scale factors exactly in integers: space.w / logical.w vs space.h / logical.h.
    const std::int64_t byWidth = std::int64_t{space.width} * logical.height;
    const std::int64_t byHeight = std::int64_t{space.height} * logical.width;
    if (byWidth <= byHeight) {
        return {space.width, static_cast<int>(std::max<std::int64_t>(1, byWidth / logical.width))};
    }
    return {static_cast<int>(std::max<std::int64_t>(1, byHeight / logical.height)), space.height};
}

WindowPlacement PlaceWindow(WindowSize logical, DisplayArea usable, std::optional<WindowBorders> borders) {
    const WindowBorders b = borders.value_or(WindowBorders{.top = kUsualTitleBar});
    const WindowSize space{usable.width - b.left - b.right, usable.height - b.top - b.bottom};
    const WindowSize fitted = FitWindowSize(logical, space);
    // The frame goes around the drawing area: centre the frame within the usable area.
    return {usable.x + b.left + (space.width - fitted.width) / 2, usable.y + b.top + (space.height - fitted.height) / 2,
            fitted};
}

void FitWindowToDisplay(SDL_Window& window, WindowSize logical) {
    const int display = std::max(SDL_GetWindowDisplayIndex(&window), 0);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    const WindowPlacement placed = PlaceWindow(logical, {usable.x, usable.y, usable.w, usable.h}, WaitForBorders(window));
    SDL_SetWindowSize(&window, placed.size.width, placed.size.height);
    SDL_SetWindowPosition(&window, placed.x, placed.y);
}

}  // namespace eng
