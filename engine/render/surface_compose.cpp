/*
 * Blends one ARGB surface over another in place. CompositeOver clips the source to the destination
 * and hands each overlapping pixel pair to Over.
 */
#include "engine/render/surface_compose.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

namespace {
const Uint32* Row(const SDL_Surface& s, int y) {
    // The pitch counts bytes and can include padding, so the row offset is applied before the cast
    // to pixels.
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
}
Uint32* Row(SDL_Surface& s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch);
}

Uint32 Over(Uint32 src, Uint32 dst) {
    const Uint32 sa = src >> 24, da = dst >> 24;
    // Past these two checks sa is 1..254, so oa below cannot be zero.
    if (sa == 255 || da == 0) return src;
    if (sa == 0) return dst;
    // Channels weighted by coverage, in 0..255 * 255 fixed point.
    const Uint32 dw = da * (255 - sa) / 255;
    const Uint32 oa = sa + dw;
    auto channel = [&](int shift) {
        const Uint32 sc = (src >> shift) & 0xFF, dc = (dst >> shift) & 0xFF;
        // White at alpha 128 over opaque black: dw is 127, oa 255 and the channel 128.
        return ((sc * sa + dc * dw) / oa) << shift;
    };
    return (oa << 24) | channel(16) | channel(8) | channel(0);
}
}  // namespace

void CompositeOver(SDL_Surface& dst, const SDL_Surface& src, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst.w, x + src.w), y1 = std::min(dst.h, y + src.h);
    for (int row = y0; row < y1; ++row) {
        const Uint32* from = Row(src, row - y);
        Uint32* to = Row(dst, row);
        for (int col = x0; col < x1; ++col) to[col] = Over(from[col - x], to[col]);
    }
}

}  // namespace eng
