#pragma once
// Turns a collider's pieces into Box2D fixtures on one body.
#include <vector>

#include "engine/physics/shape_sink.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace eng {

class Collider2D;

class FixtureSink final : public ShapeSink {
public:
    // Appends the fixtures it creates to out.
    FixtureSink(b2Body& body, Collider2D& owner, bool sensor, std::vector<b2Fixture*>& out)
        : body_(body), owner_(owner), sensor_(sensor), out_(out) {}

private:
    void Polygon(std::span<const Vec2> points) override;
    void Circle(Vec2 center, float radius) override;
    void Add(const b2Shape& shape);

    b2Body& body_;
    Collider2D& owner_;
    bool sensor_;
    std::vector<b2Fixture*>& out_;
};

}  // namespace eng
