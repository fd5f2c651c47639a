/*
 * Helpers without shared state: the direction functions normalise first so that length drops out,
 * and the angle functions go through an arc cosine or fold a difference of degrees. LerpAngle
 * relies on LimitAngleIn180 to choose its way round.
 */
#include "game/flow/math_tool.h"

#include <cmath>

namespace vs::MathTool {
namespace {
// acos that reads NaN (a zero-length direction) as 0.
float SafeAcos(float x) {
    float a = std::acos(x);
    return std::isnan(a) ? 0.0f : a;
}
}  // namespace

eng::Vec2 Tangent(eng::Vec2 v) {
    eng::Vec2 n = v.Normalized();
    return {n.y, -n.x};
}

eng::Vec2 InverseTangent(eng::Vec2 v) {
    eng::Vec2 n = v.Normalized();
    return {-n.y, n.x};
}

eng::Vec2 Resize(eng::Vec2 v, float size) { return v.Normalized() * size; }

// Counter-clockwise with y up: (3, 1) around (1, 1) by pi/2 has the offset (2, 0), which turns
// into (0, 2) and gives (1, 3).
eng::Vec2 RotateAround(eng::Vec2 v, eng::Vec2 origin, float radian) {
    const float c = std::cos(radian), s = std::sin(radian);
    const eng::Vec2 d = v - origin;
    return origin + eng::Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
}

float RelativeHorizontalAngle(eng::Vec2 v, eng::Vec2 origin) {
    const eng::Vec2 d = v - origin;
    return SafeAcos(-d.x / d.Length());
}

float RelativeVerticalAngle(eng::Vec2 v, eng::Vec2 origin) {
    const eng::Vec2 d = v - origin;
    return SafeAcos(-d.y / d.Length());
}

float DirectionAngle(eng::Vec2 v, eng::Vec2 targetPoint) {
    const float a = RelativeHorizontalAngle(v, targetPoint) / 3.1415927f * 180.0f;
    return v.y > targetPoint.y ? 90 - a : a;
}

float LimitAngleIn180(float angle) {
    // floor keeps negative angles right where a truncating remainder would not. 190 gives 370 -
    // 360 - 180 = -170, and 180 itself gives -180.
    return (angle + 180) - std::floor((angle + 180) / 360) * 360 - 180;
}

float AngleBetween(eng::Vec2 a, eng::Vec2 b) {
    const float denominator = a.Length() * b.Length();
    if (denominator < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    const float cosine = std::clamp(eng::Vec2::Dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * eng::kRad2Deg;
}

float LerpAngle(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // From 350 to 10 the difference -340 folds to 20, so halfway is 360; the result itself is not
    // folded.
    return from + LimitAngleIn180(to - from) * t;
}

}  // namespace vs::MathTool
