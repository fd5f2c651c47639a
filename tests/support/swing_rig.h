/*
 * Builds what a swing test needs in one constructor: the manager, a rope whose child objects form
 * a chain of points, and the player's body, with rope and body pointing at each other. The rig
 * keeps plain pointers, so it can be used only while the scene's objects live.
 */
#pragma once
// A rope with its pool of points and a player body, wired as the game wires them, in a bare scene.
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "game/swing/rope_point.h"
#include "tests/support/game_manager_object.h"

namespace vs::testing {

struct SwingRig {
    SwingRig(eng::Scene& scene, int poolSize) {
        manager = &AddGameManager(scene);
        eng::GameObject& ropeObject = scene.CreateObject("Rope");
        {
            eng::Scene::ConstructionScope building(scene);
            RopePoint* previous = nullptr;
            for (int i = 0; i < poolSize; ++i) {
                RopePoint& p = scene.CreateObject("Point" + std::to_string(i), &ropeObject.transform())
                                   .AddComponent<RopePoint>();
                // Only the first point is kinematic and has no parent; with a pool of 3, point 1
                // hangs on 0 and 2 on 1.
                p.isKinematic = i == 0;
                p.parent = previous;
                previous = &p;
            }
            rope = &ropeObject.AddComponent<Rope>();
        }
        body = &scene.CreateObject("Player").AddComponent<PlayerPhysx>();
        body->SetMass(0.2f);
        rope->player = body;
        body->rope = rope;
        // points() searches from the rope's object, so rope must be set before this.
        for (RopePoint* p : points()) p->SetMass(0.01f);
    }
    std::vector<RopePoint*> points() const {
        std::vector<RopePoint*> out;
        rope->gameObject().GetComponentsInChildren(out, true);
        return out;
    }

    GameManager* manager = nullptr;
    Rope* rope = nullptr;
    PlayerPhysx* body = nullptr;
};

}  // namespace vs::testing
