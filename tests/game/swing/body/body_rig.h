/*
 * Builds the figure in one constructor call: the game manager first, then the body, limbs and
 * chains inside a construction scope, so the joint lists are filled before that scope closes.
 * Tests reach the parts through plain pointers. The rig deletes nothing, so those pointers are
 * good only while the scene keeps the objects.
 */
#pragma once
// A small jointed figure built by code in a bare game scene: a body point with its motion model
// and body, a two-limb leg chain (thigh, shin, sole) and an upper arm, as the role templates wire
// them.
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/swing/body/connector_joint.h"
#include "game/swing/body/joint_connector.h"
#include "game/swing/body/link_joint.h"
#include "game/swing/body/player_joint.h"
#include "game/swing/body/upper_arm_joint.h"
#include "game/swing/player_physx.h"
#include "tests/support/game_manager_object.h"

namespace vs::testing {

struct BodyRig {
    explicit BodyRig(eng::Scene& scene) {
        manager = &AddGameManager(scene);
        eng::GameObject& root = scene.CreateObject("Figure");
        {
            eng::Scene::ConstructionScope building(scene);
            physx = &root.AddComponent<PlayerPhysx>();
            // Each limb hangs from the one before it, so the offsets add up: the shin sits 1.5
            // below the root and the sole 2.0.
            thigh = &Limb<ConnectorJoint>(scene, "thigh", root.transform(), {0, -1});
            shin = &Limb<ConnectorJoint>(scene, "shin", thigh->transform(), {0, -0.5f});
            sole = &Limb<LinkJoint>(scene, "sole", shin->transform(), {0, -0.5f});
            arm = &Limb<UpperArmJoint>(scene, "arm", root.transform(), {0, -0.3f});
            eng::GameObject& chainObject = scene.CreateObject("LegChain", &root.transform());
            leg = &chainObject.AddComponent<JointConnector>();
            leg->joints = {thigh, shin, sole};
            eng::GameObject& armObject = scene.CreateObject("ArmChain", &root.transform());
            armChain = &armObject.AddComponent<JointConnector>();
            // The sole ends this chain as well as the leg's, so a change to it through one chain
            // is seen by both.
            armChain->joints = {arm, sole};
            eng::GameObject& otherObject = scene.CreateObject("OtherChain", &root.transform());
            // This chain is left without joints, which gives tests an empty one.
            other = &otherObject.AddComponent<JointConnector>();
            body = &root.AddComponent<PlayerJoint>();
            // Each limb is listed once, even though the sole belongs to two chains.
            body->joints = {thigh, shin, sole, arm};
            body->legConnector = {leg};
            body->armConnector = {armChain};
            body->otherConnector = {other};
        }
        // Cleared after the scope has closed, so the figure ends up without a rope whatever was
        // set while it was built.
        physx->rope = nullptr;
    }

    template <class T>
    static T& Limb(eng::Scene& scene, const char* name, eng::Transform& parent, eng::Vec2 at) {
        eng::GameObject& o = scene.CreateObject(name, &parent);
        // The limb is moved into place before its component is added, so the component is attached
        // at the final position.
        o.transform().SetLocalPosition({at.x, at.y, 0});
        return o.AddComponent<T>();
    }

    // Gives the body point a velocity without moving it.
    void Moving(eng::Vec2 v) { physx->SetVelocity(v); }

    GameManager* manager = nullptr;
    PlayerPhysx* physx = nullptr;
    PlayerJoint* body = nullptr;
    ConnectorJoint* thigh = nullptr;
    ConnectorJoint* shin = nullptr;
    LinkJoint* sole = nullptr;
    UpperArmJoint* arm = nullptr;
    JointConnector* leg = nullptr;
    JointConnector* armChain = nullptr;
    JointConnector* other = nullptr;
};

}  // namespace vs::testing
