#pragma once
// The rope the player shoots: its head flies to a target, connects, then holds the body through a
// relaxed chain of points; it follows moving targets, breaks on release, and draws itself.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/flow/catalogues.h"
#include "game/swing/rope_chain.h"
#include "game/flow/ports.h"

namespace eng {
class LineRenderer;
class Material;
class Template;
class Transform;
}  // namespace eng

namespace vs {

class PhysxPoint;
class PlayerPhysx;
class LinkableElement;

class Rope : public eng::Behaviour, public RopePort {
public:
    static constexpr const char* Path = "Rope/";
    static constexpr int ConstraintIterations = 7;
    static constexpr float ConstraintError = 0.05f;
    static constexpr float StandardLength = 0.25f;
    static constexpr float displayLenght = 3;

    bool isLinkingFlyingAnimal = false;
    bool isLinkingLandAnimal = false;
    bool isLinkingSkyElement = false;
    RopeItem ropeItem;
    eng::Ref<PlayerPhysx> player;
    float launchSpeed = 10;
    std::shared_ptr<eng::Template> effect;
    bool isLaunching = false;
    bool isConnecting = false;
    float length = 0;
    eng::Vec2 origin;
    int segments = 0;
    eng::Ref<LinkableElement> linkTarget;
    // What this rope last let go of.
    eng::Ref<LinkableElement> lastLinking;
    float launchLength = 0;
    eng::Ref<eng::Transform> linkTargetTrans;
    eng::Vec2 launchTargetPoint;
    eng::Vec2 linkTargetPrevPos;

    // The last rope point of the chain while connected.
    PhysxPoint* endPoint() const;
    const std::vector<PhysxPoint*>& currentPoints() const { return currentPoints_; }

    void SetRope(const RopeItem& item) override;
    void SetRope(int ropeID);
    void CorrentMaterial(float ropeLength);
    void Launch(LinkableElement* target, eng::Transform* linkTrans, eng::Vec2 pos);
    // How far the flying head gets in one step, faster with the combo buff.
    float HeadStep() const;
    void LaunchToPos(eng::Vec2 pos);
    void ActivateFlyingAnimalMode();
    void ActivateLandAnimalMode();
    void ActivateSkyElementMode();
    void Connect();
    void Break() override;
    void BreakAndProjectile();
    void DisplayRope(eng::Vec2 pos) override;
    eng::Vec2 hangPoint() const override { return origin; }
    // Moves the whole chain, body included, without adding speed.
    void Translate(eng::Vec2 v);

    // One step of the attached rope: moving anchor, integration, relaxation, body turn.
    void OnConnecting();
    void OnLaunching();

    void Awake() override;
    void LateUpdate() override;

protected:
    // Collects the pool of points, hides the line and takes its material; the player's rope
    // also registers itself with the controller.
    void SetUpPool();

private:
    eng::Routine TrackTarget();
    // Lays out the first `segments` pool points and the body on the line from the anchor.
    void LayOutChain(eng::Vec2 towards);
    void SetPointMasses(float playerMass, float pointMass);
    void ShowChain();
    void ShowLine(eng::Vec2 from, eng::Vec2 to);

    std::vector<PhysxPoint*> points_;
    std::vector<PhysxPoint*> currentPoints_;
    RopeChain chain_;
    eng::LineRenderer* lr_ = nullptr;
    eng::RoutineHandle trackRoutine_;
};

}  // namespace vs
