#pragma once
// The start-up logo is drawn at a designed scale; narrow or wide screens show less of the world,
// so the logo shrinks until all of it fits, with a margin.
#include "engine/core/math.h"

namespace vs {

// Share of the view's width and height the logo may cover.
inline constexpr float kLogoViewShare = 0.9f;

// logoSize: the logo at scale 1, in world units; viewSize: what the camera shows. Never above
// designScale; 0 for an empty logo or view.
float LogoFitScale(eng::Vec2 logoSize, eng::Vec2 viewSize, float designScale);

}  // namespace vs
