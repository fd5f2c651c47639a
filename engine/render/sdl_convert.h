#pragma once
// Engine colours and rectangles as SDL's.
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace eng {

inline Uint8 ToColorByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline SDL_Color ToSdlColor(Color c) {
    return {ToColorByte(c.r), ToColorByte(c.g), ToColorByte(c.b), ToColorByte(c.a)};
}

// Rounds the edges to whole pixels.
inline SDL_Rect ToSdlRect(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
