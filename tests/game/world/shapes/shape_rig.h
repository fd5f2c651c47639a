#pragma once
// Scenery pieces built in code for the shape tests: a bare game scene, part templates compiled
// from JSON text, and pieces whose trunk or body is a sliced sprite with a box collider.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/registration.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "tests/support/game_scene.h"

namespace vs::testing {

class ShapeRig {
public:
    ShapeRig() { eng::RegisterRenderComponents(resources.components()); }

    std::shared_ptr<eng::Template> Compile(std::string_view json, std::string name) {
        return eng::Template::Compile(nlohmann::json::parse(json), std::move(name), resources);
    }

    // A sliced sprite with a collider of the same size standing on the object's origin.
    static void AddSlicedBody(eng::GameObject& object, eng::Vec2 size) {
        auto& sprite = object.AddComponent<eng::SpriteRenderer>();
        sprite.SetDrawMode(eng::SpriteDrawMode::Sliced);
        sprite.SetSize(size);
        auto& box = object.AddComponent<eng::BoxCollider2D>();
        box.SetSize(size);
        box.SetOffset({0, size.y / 2});
    }

    // A piece with the shape T; configure sets its fields before it wakes (and takes its shape).
    template <class T>
    T& Piece(const std::function<void(eng::GameObject& root, T& shape)>& configure) {
        eng::Scene::ConstructionScope scope(game.scene);
        eng::GameObject& root = game.scene.CreateObject("Piece");
        T& shape = root.AddComponent<T>();
        configure(root, shape);
        return shape;
    }

    // A tree of shape T whose trunk ("Trunk") is drawn at trunkSize.
    template <class T>
    T& Tree(eng::Vec2 trunkSize, const std::function<void(T& shape)>& configure = {}) {
        return Piece<T>([&](eng::GameObject& root, T& shape) {
            eng::GameObject& trunk = game.scene.CreateObject("Trunk", &root.transform());
            AddSlicedBody(trunk, trunkSize);
            shape.trunk = &trunk.transform();
            if (configure) configure(shape);
        });
    }

    // The children of parent with that name, in order.
    static std::vector<eng::Transform*> Children(const eng::Transform& parent, std::string_view name) {
        std::vector<eng::Transform*> found;
        for (eng::Transform* child : parent.children()) {
            if (child->gameObject().name() == name) found.push_back(child);
        }
        return found;
    }

    // Declared first: the templates the pieces hold point into it.
    eng::Resources resources{{}};
    GameScene game;
};

}  // namespace vs::testing
