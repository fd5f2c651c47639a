#include "engine/physics/fixture_sink.h"

#include <array>

#include "engine/physics/box2d_bridge.h"

namespace eng {

void FixtureSink::Polygon(std::span<const Vec2> points) {
    std::array<b2Vec2, kMaxPolygonPoints> vertices;
    for (std::size_t i = 0; i < points.size(); ++i) vertices[i] = ToB2(points[i]);
    b2PolygonShape shape;
    shape.Set(vertices.data(), static_cast<int32>(points.size()));
    // Triggers touch exactly; solids keep Box2D's skin, which keeps resting contacts stable.
    if (sensor_) shape.m_radius = 0;
    Add(shape);
}

void FixtureSink::Circle(Vec2 center, float radius) {
    b2CircleShape shape;
    shape.m_p = ToB2(center);
    shape.m_radius = radius;
    Add(shape);
}

void FixtureSink::Add(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = sensor_;
    // Triggers carry no mass: a rigid body's mass spreads over its solid shapes.
    def.density = sensor_ ? 0.0f : 1.0f;
    def.friction = 0.4f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&owner_);
    out_.push_back(body_.CreateFixture(&def));
}

}  // namespace eng
