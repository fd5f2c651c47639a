#pragma once
// Lays out the endless world ahead of the runners in cycles of GameParameter::cycle metres:
// buildings, peppers and clouds at once, and trigger positions for snails, bullets and animals,
// released as the player passes them. Everything of a map hangs under one root.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/flow/frame_order.h"
#include "game/flow/map_type.h"
#include "game/flow/ports.h"
#include "game/world/map/fallback_bullet_warnings.h"

namespace eng {
class GameObject;
class Template;
class Transform;
}  // namespace eng

namespace vs {

class CameraControl;
class DistanceFlag;

class MapCreater : public eng::Behaviour, public MapPort {
public:
    using Templates = std::vector<std::shared_ptr<eng::Template>>;
    static constexpr float StartingPosition = 0;
    static constexpr int TombstoneMax = 3;

    Templates forestBuildings, cavernBuildings, desertBuildings;
    Templates skyElements, flyingAnimals, landAnimals;
    std::shared_ptr<eng::Template> pepper, bullet, snail, distanceFlag;
    std::shared_ptr<eng::Template> exit, entry, guidepost, tombstone;
    eng::Ref<eng::Transform> cavernElementContainer;
    eng::Ref<eng::Transform> tombstoneContainer;
    eng::Ref<eng::Transform> player;
    eng::Ref<CameraControl> cameraControl;

    float currentDistance = 0;
    float lastBuildingPos = 0;
    std::deque<float> snailPos, bulletPos, landAnimalPos, flyingAnimalPos;

    DistanceFlag* flag() const { return flag_.get(); }
    // Cycles generated since the scene started.
    long cyclesCreated() const { return cyclesCreated_; }

    // MapPort.
    void InitializationCreate() override;
    void Recreate() override;
    void DestroyBullet() override;
    void CreateTombstone(float xPos) override;
    void SetPlayer(eng::Transform* p) override { player = p; }
    float NextBuildingAfter(float x) const override;

    void CreateBullet(float height);
    // One cycle of world from currentDistance on.
    void CreateCycle();

    int ExecutionOrder() const override { return Order(FrameOrder::MapCreater); }
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    const Templates& BuildingsOf(MapType type) const;
    std::vector<float> Positions(int count);
    void QueuePositions(std::deque<float>& queue, int count);
    void CreateBuildings(int cycleIndex);
    void SeatSnail(const eng::GameObject& building, float x);
    void CreatePeppers(int count);
    void CreateSkyElements(int count);
    void CreateCavernGateway();
    void ReleaseDue();
    eng::GameObject* SpawnRandom(const Templates& choices, eng::Transform* parent, eng::Vec3 at);
    eng::Transform* Node(const char* name);
    float RandomHeight(float low, float high, MapType theme) const;

    eng::Ref<DistanceFlag> flag_;
    eng::Ref<eng::GameObject> parentNode_;
    eng::Ref<eng::Transform> snailNode_, bulletNode_, animalNode_, pepperNode_, buildingNode_, skyElementNoed_;
    std::vector<eng::Ref<eng::GameObject>> tombstonePool_;
    int tombstoneIndex_ = 0;
    long cyclesCreated_ = 0;
    // Used only when the scene has no HUD to warn of bullets.
    FallbackBulletWarnings fallbackWarnings_;
};

}  // namespace vs
