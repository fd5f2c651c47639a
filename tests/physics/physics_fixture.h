/*
 * Builds a small scene that tests fill with named objects and box colliders, then advance one
 * frame at a time. The fixture owns the clock, the physics world and the scene, and hands the
 * physics to the scene when constructed. Trigger callbacks reach ContactLog components, which
 * append lines to the fixture's shared vector until TakeContacts empties it.
 */
#pragma once
// A scene with a Physics2D provided, run frame by frame as the runtime runs it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/runtime/frame_phases.h"

namespace eng::physics_test {

// Writes "<object> enter <other>" / "<object> exit <other>" for each trigger callback it hears.
class ContactLog : public Behaviour {
public:
    explicit ContactLog(std::vector<std::string>& lines) : lines_(lines) {}
    void OnTriggerEnter2D(Collider2D& other) override { Write("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }

private:
    void Write(const char* what, const Collider2D& other) {
        lines_.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
    std::vector<std::string>& lines_;
};

// The helpers are public because test lambdas call them through a PhysicsTest reference, which
// protected access would refuse even inside a derived test.
class PhysicsTest : public ::testing::Test {
public:
    PhysicsTest() { scene.Provide<Physics2D>(&physics); }

    void Frame() { RunFrame(scene, time, 1.0f / 60.0f, {.physics = &physics}); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    GameObject& Object(std::string name, Vec2 position, Transform* parent = nullptr) {
        GameObject& object = scene.CreateObject(std::move(name), parent);
        object.transform().SetPosition({position.x, position.y, 0});
        return object;
    }
    BoxCollider2D& Box(std::string name, Vec2 position, Vec2 size, bool trigger = false) {
        auto& box = Object(std::move(name), position).AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }
    // A trigger box whose object logs its contacts.
    BoxCollider2D& LoggedTrigger(std::string name, Vec2 position, Vec2 size = {1, 1}) {
        BoxCollider2D& box = Box(std::move(name), position, size, true);
        // Lines start with the trigger's own object: a trigger named door entered by ball gives
        // "door enter ball".
        box.gameObject().AddComponent<ContactLog>(contacts);
        return box;
    }
    static void MoveTo(Collider2D& collider, Vec2 position) {
        collider.transform().SetPosition({position.x, position.y, 0});
    }
    std::vector<std::string> TakeContacts() { return std::exchange(contacts, {}); }

    // Declaration order matters: the scene's initialiser takes the clock, and the physics it was
    // given is destroyed only after the scene.
    Time time;
    Physics2D physics;
    Scene scene{time};
    std::vector<std::string> contacts;
};

}  // namespace eng::physics_test
