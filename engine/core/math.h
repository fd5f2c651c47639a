/*
 * Gives small value types their arithmetic, with no shared state. Interpolation, normalisation and
 * inversion handle their edge cases in place: factors outside 0 to 1, lengths near zero and
 * matrices that cannot be inverted. Affine2 keeps a 2x2 matrix by columns plus a translation; TRS
 * builds one, multiplication nests them and Inverse leads back.
 */
#pragma once
// Small value types shared by every engine module: 2D/3D vectors, colours, rectangles.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares the floats exactly, so two results computed in different ways may differ by
    // rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    // Zero stays zero, as the engine the game was written for does.
    Vec2 Normalized() const {
        float l = Length();
        // Lengths up to 1e-5 count as zero, which avoids dividing by a tiny number. (3, 4) has
        // length 5 and becomes (0.6, 0.8).
        return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        // Clamping prevents overshoot: t = 1.5 gives the same result as t = 1.
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

// Colour channels 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    // Divides by 255 without clamping, so 51 becomes 0.2 and values outside 0..255 leave the
    // channel range.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static Color Lerp(Color from, Color to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle by minimum corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // All four edges are inside, so a point on the border shared by two rectangles belongs to
    // both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    // Touching edges count as overlap: a rectangle with x = 0 and width 10 overlaps one starting
    // at x = 10 if their y ranges meet.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() >= x && o.x <= xMax() && o.yMax() >= y && o.y <= yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, as a direction or offset does not depend on the origin.
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The right-hand transform applies first. Translating by (5, 0) after scaling by 2 takes (1,
    // 0) to (7, 0); the reverse order gives (12, 0).
    constexpr Affine2 operator*(const Affine2& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 Inverse() const {
        float det = a * d - b * c;
        // A matrix that cannot be inverted, such as one with a zero scale, yields the identity.
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone through the inverted matrix. With scale 2 and tx = 6, the
        // inverse has scale 0.5 and tx = -3, so 8 goes back to 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Scales first, then rotates, then translates. With 90 degrees and scale 2, (1, 0) lands near
    // (0, 2) before t is added.
    static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
};

}  // namespace eng
