#include "engine/core/random.h"

namespace eng {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Plain modulo of 64 bits: the bias is far below anything a game range can show, and unlike
    // std::uniform_int_distribution the sequence is the same with every standard library.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // 24 random bits mapped onto [0, 1] so both ends can occur.
    const float unit = static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * unit;
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1) return p;
    }
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

}  // namespace eng
