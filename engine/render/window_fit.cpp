#include "engine/render/window_fit.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace eng {

namespace {
constexpr int kUsualTitleBar = 40;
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

void FitWindowToDisplay(SDL_Window& window, WindowSize logical) {
    const int display = std::max(SDL_GetWindowDisplayIndex(&window), 0);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    // Unknown on some window systems: leave room for a usual title bar.
    if (SDL_GetWindowBordersSize(&window, &top, &left, &bottom, &right) != 0) {
        top = kUsualTitleBar;
        left = bottom = right = 0;
    }
    const WindowSize fitted = FitWindowSize(logical, {usable.w - left - right, usable.h - top - bottom});
    SDL_SetWindowSize(&window, fitted.width, fitted.height);
    // The frame goes around the given position: centre the frame within the usable area.
    SDL_SetWindowPosition(&window, usable.x + left + (usable.w - left - right - fitted.width) / 2,
                          usable.y + top + (usable.h - top - bottom - fitted.height) / 2);
}

}  // namespace eng
