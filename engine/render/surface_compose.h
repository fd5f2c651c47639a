#pragma once
// Straight-alpha "over" compositing of one 32-bit ARGB surface onto another, so that text drawn
// onto a transparent canvas keeps its true colours at anti-aliased edges (SDL's blit darkens them).
struct SDL_Surface;

namespace eng {

// Both surfaces must be SDL_PIXELFORMAT_ARGB8888; src is placed with its top left at (x, y).
void CompositeOver(SDL_Surface& dst, const SDL_Surface& src, int x, int y);

}  // namespace eng
