#pragma once
// Vector and angle helpers shared by the swing code; angles in radians unless named otherwise.
#include "engine/core/math.h"

namespace vs::MathTool {

// Unit vector of v turned by -90 degrees.
eng::Vec2 Tangent(eng::Vec2 v);
// Unit vector of v turned by +90 degrees.
eng::Vec2 InverseTangent(eng::Vec2 v);
// v normalised and scaled to size; zero stays zero.
eng::Vec2 Resize(eng::Vec2 v, float size);
eng::Vec2 RotateAround(eng::Vec2 v, eng::Vec2 origin, float radian);
// 0 when v lies straight left of origin, pi straight right; 0 when v equals origin.
float RelativeHorizontalAngle(eng::Vec2 v, eng::Vec2 origin);
// 0 when v lies straight below origin, pi straight above; 0 when v equals origin.
float RelativeVerticalAngle(eng::Vec2 v, eng::Vec2 origin);
// Degrees.
float DirectionAngle(eng::Vec2 v, eng::Vec2 targetPoint);
// Degrees folded into [-180, 180).
float LimitAngleIn180(float angle);
// Unsigned angle in degrees between two vectors (0 when either is zero).
float AngleBetween(eng::Vec2 a, eng::Vec2 b);
// Blends two angles in degrees along the shorter way round.
float LerpAngle(float from, float to, float t);

}  // namespace vs::MathTool
