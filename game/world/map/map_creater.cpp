/*
 * Generates the world cycle by cycle and spawns the moving elements as the player advances.
 * InitializationCreate builds the root and its nodes, then lays the first cycle; LateUpdate adds
 * another when less than one cycle remains ahead of the player. CreateCycle only queues x
 * positions for snails, bullets and animals: SeatSnail consumes the snail queue while buildings
 * are placed, and ReleaseDue consumes the others during the run. All steps share currentDistance,
 * the end of the generated world, and lastBuildingPos, the place of the next building.
 */
#include "game/world/map/map_creater.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/flow/random_utility.h"
#include "game/swing/camera_control.h"
#include "game/swing/player_physx.h"
#include "game/world/collision/distance_flag.h"
#include "game/world/collision/snail.h"
#include "game/world/shapes/building_random.h"

namespace vs {
namespace {

// Counts that start at the upper limit and move by the cycle change, floored by the lower limit.
int Shrinking(int upper, int change, int lower, int k) { return std::max(upper + k * change, lower); }

eng::Random* RandomOf(const eng::Scene& scene) { return scene.Service<eng::Random>(); }

}  // namespace

void MapCreater::Awake() {
    scene().Register<MapCreater>(*this);
    scene().Register<MapPort>(*this);
}

void MapCreater::Start() {
    cameraControl = scene().Part<CameraControl>();
    if (!distanceFlag) return;
    // The flag hangs on the creator itself and not on ParentNode, so Recreate keeps it and only
    // sets its position back to 1.
    if (eng::GameObject* created = eng::Instantiate(scene(), *distanceFlag, &transform())) {
        flag_ = created->GetComponent<DistanceFlag>();
        if (DistanceFlag* f = flag_.get()) f->SetPosition(1);
    }
}

eng::Transform* MapCreater::Node(const char* name) {
    return &scene().CreateObject(name, &parentNode_->transform()).transform();
}

void MapCreater::InitializationCreate() {
    eng::GameObject& root = scene().CreateObject("ParentNode", &transform());
    root.transform().SetPosition({0, 0, 0});
    root.transform().SetRotation(0);
    // Must be assigned before the Node calls below, since Node dereferences it to find the parent.
    parentNode_ = &root;
    snailNode_ = Node("SnailNode");
    bulletNode_ = Node("BulletNode");
    animalNode_ = Node("AnimalNode");
    pepperNode_ = Node("PepperNode");
    buildingNode_ = Node("BuildingNode");
    skyElementNoed_ = Node("SkyElementNode");
    // CreateCycle reads both values, so they are reset before it; the first cycle then has index 0
    // and its first building stands at StartingPosition.
    currentDistance = 0;
    lastBuildingPos = StartingPosition;
    CreateCycle();
    const GameManager* gm = GameManager::existing();
    if (gm && gm->isAIMode()) CreateCavernGateway();
}

void MapCreater::Recreate() {
    fallbackWarnings_.Cancel();
    // The queues hold positions of the old map. Left in place, they would stay ahead of the new
    // ones, and only the front entry is ever tested.
    snailPos.clear();
    bulletPos.clear();
    landAnimalPos.clear();
    flyingAnimalPos.clear();
    scene().Destroy(parentNode_.get());
    parentNode_.Reset();
    if (DistanceFlag* f = flag_.get()) f->SetPosition(1);
    InitializationCreate();
}

// Asks for count random segments of one cycle, each bounded by half and one and a half times the
// average. With a cycle of 100 and a count of 4, b is 25 and the bounds are 12.5 and 37.5. A count
// of zero or less returns before the division. Adding currentDistance turns the results into world
// positions.
std::vector<float> MapCreater::Positions(int count) {
    eng::Random* random = RandomOf(scene());
    if (count <= 0 || !random) return {};
    const float cycle = GameParameter::cycle;
    const float b = cycle / static_cast<float>(count);
    std::vector<float> positions = RandomUtility::GetSegmentValue(*random, cycle, count, count, 0.5f * b, 1.5f * b);
    for (float& p : positions) p += currentDistance;
    return positions;
}

void MapCreater::QueuePositions(std::deque<float>& queue, int count) {
    for (float p : Positions(count)) queue.push_back(p);
}

void MapCreater::CreateCycle() {
    using G = GameParameter;
    // Index of the cycle being laid, counted from 0: with a cycle of 100 and currentDistance at
    // 200, k is 2.
    const int k = static_cast<int>(std::floor(currentDistance / G::cycle));
    // Snails are queued before the buildings because CreateBuildings seats them from this queue as
    // it goes. For the count, an upper limit of 10, a change of -2 and a lower limit of 3 give 10,
    // 8 and 3 in cycles 0, 1 and 4.
    QueuePositions(snailPos, Shrinking(G::snailUpperLimit, G::snailCycleChange, G::snailLowerLimit, k));
    CreateBuildings(k);
    CreatePeppers(Shrinking(G::pepperUpperLimit, G::pepperCycleChange, G::pepperLowerLimit, k));
    // Bullets start from the lower limit instead and are capped by the upper one: limits 2 and 6
    // with a change of 1 give 2, 5 and 6 in cycles 0, 3 and 9.
    QueuePositions(bulletPos, std::min(G::bulletLowerLimit + k * G::bulletCycleChange, G::bulletUpperLimit));
    QueuePositions(landAnimalPos, Shrinking(G::landAnimalUpperLimit, G::landAnimalCycleChange, G::landAnimalLowerLimit, k));
    QueuePositions(flyingAnimalPos,
                   Shrinking(G::flyingAnimalUpperLimit, G::flyingAnimalCycleChange, G::flyingAnimalLowerLimit, k));
    CreateSkyElements(Shrinking(G::skyElementUpperLimit, G::skyElementCycleChange, G::skyElementLowerLimit, k));
    // Advanced last, because the index, the positions and the building limit above all start from
    // the old value.
    currentDistance += G::cycle;
    ++cyclesCreated_;
}

const MapCreater::Templates& MapCreater::BuildingsOf(MapType type) const {
    switch (type) {
        case MapType::Desert: return desertBuildings;
        case MapType::Cavern: return cavernBuildings;
        case MapType::Forest:
        case MapType::None: break;
    }
    return forestBuildings;
}

eng::GameObject* MapCreater::SpawnRandom(const Templates& choices, eng::Transform* parent, eng::Vec3 at) {
    eng::Random* random = RandomOf(scene());
    if (choices.empty() || !random) return nullptr;
    const auto& chosen = choices[static_cast<std::size_t>(random->Range(0, static_cast<int>(choices.size())))];
    // The list may contain an empty entry; drawing it spawns nothing, so callers have to accept
    // null.
    return chosen ? eng::Instantiate(scene(), *chosen, parent, at) : nullptr;
}

void MapCreater::CreateBuildings(int k) {
    using G = GameParameter;
    eng::Random* random = RandomOf(scene());
    const GameManager* gm = GameManager::existing();
    if (!random || !gm) return;
    // Both gap bounds move with the cycle index up to their caps. A base of 5, an increase of 0.5
    // and a cap of 8 give 6 in cycle 2 and 8 in cycle 10.
    const float gMin = std::min(G::minDistanceUpperLimit, G::buildingMinDistance + G::minDistanceIncrease * k);
    const float gMax = std::min(G::maxDistanceUpperLimit, G::buildingMaxDistance + G::maxDistanceIncrease * k);
    const float stop = currentDistance + G::cycle - gMin;
    // The same rule that holds the player's taps: tutorial spacing only while the tutorial can run.
    const bool tutorial = gm->IsGuideActive();
    for (;;) {
        const float x = lastBuildingPos;
        const MapType theme = gm->GetMapTypeByPos(x);
        if (eng::GameObject* building = SpawnRandom(BuildingsOf(theme), buildingNode_.get(), {x, 0, 0})) {
            SeatSnail(*building, x);
        }
        // In the tutorial both bounds are gMin, which leaves no random spread. In the cavern the
        // spread is halved: gMin 6 and gMax 10 give an upper bound of 8.
        const float upper = tutorial ? gMin : theme == MapType::Cavern ? (gMin + gMax) / 2 : gMax;
        // A tuning without any gap would never reach the end of the cycle.
        lastBuildingPos += std::max(random->Range(gMin, upper), 0.1f);
        // Tests the building just placed, after lastBuildingPos has moved on to the first place of
        // the next cycle. With currentDistance 0, a cycle of 100 and gMin 8, stop is 92: a
        // building at 90 is followed by another, one at 95 is the last.
        if (x > stop) break;
    }
}

// Gives the building at most one snail, and only if it stands beyond the front queue entry: an
// entry at 40 skips a building at 38 and takes one at 45. Half the width to either side puts the
// snail on the edge, so a width of 4 at x 50 gives 48 or 52.
void MapCreater::SeatSnail(const eng::GameObject& building, float x) {
    if (snailPos.empty() || x <= snailPos.front() || !snail) return;
    const BuildingRandom* shape = building.GetComponentInChildren<BuildingRandom>(true);
    eng::Random* random = RandomOf(scene());
    const float width = shape ? shape->width() : 1;
    const bool left = random && random->value() < 0.5f;
    eng::GameObject* created = eng::Instantiate(scene(), *snail, snailNode_.get(), {left ? x - width / 2 : x + width / 2, 0, 0});
    if (created) {
        created->transform().SetLocalScale({left ? -1.0f : 1.0f, 1, 1});
        if (Snail* s = created->GetComponent<Snail>()) s->buildingHeight = shape ? shape->height() : 5;
    }
    // Removed even if the snail could not be created, so one failed spawn does not block the
    // entries behind it.
    snailPos.pop_front();
}

float MapCreater::RandomHeight(float low, float high, MapType theme) const {
    eng::Random* random = RandomOf(scene());
    // In the cavern its height replaces the caller's upper bound, while the lower bound stays.
    const float top = theme == MapType::Cavern ? GameParameter::CavernHeight : high;
    return random ? random->Range(low, top) : low;
}

void MapCreater::CreatePeppers(int count) {
    const GameManager* gm = GameManager::existing();
    if (!pepper || !gm) return;
    for (float x : Positions(count)) {
        const float h = RandomHeight(GameParameter::pepperLowerHeight, GameParameter::pepperUpperHeight, gm->GetMapTypeByPos(x));
        eng::Instantiate(scene(), *pepper, pepperNode_.get(), {x, h, 0});
    }
}

void MapCreater::CreateSkyElements(int count) {
    const GameManager* gm = GameManager::existing();
    eng::Random* random = RandomOf(scene());
    if (!gm || !random) return;
    for (float x : Positions(count)) {
        // A position inside the cavern is dropped, not moved, so such a cycle gets fewer elements
        // than count.
        if (gm->GetMapTypeByPos(x) == MapType::Cavern) continue;
        const float h = random->Range(GameParameter::skyElementLowerHeight, GameParameter::skyElementUpperHeight);
        SpawnRandom(skyElements, skyElementNoed_.get(), {x, h, 0});
    }
}

void MapCreater::CreateCavernGateway() {
    eng::Transform* container = cavernElementContainer.get();
    if (guidepost) {
        eng::Instantiate(scene(), *guidepost, container, {GameParameter::enterCavernDistance - 50, 0, 0}, 90);
    }
    if (entry) eng::Instantiate(scene(), *entry, container, {GameParameter::enterCavernDistance + 0.45f, 0, 0});
    if (exit) eng::Instantiate(scene(), *exit, container, {GameParameter::enterDesertDistance - 0.4f, 0, 0});
}

void MapCreater::DestroyBullet() {
    // Called together with the HUD's DestroyWarning: the announced bullets never come either.
    fallbackWarnings_.Cancel();
    if (!parentNode_) return;
    scene().Destroy(bulletNode_ ? &bulletNode_->gameObject() : nullptr);
    // A fresh empty node is needed because CreateBullet gives up without one.
    bulletNode_ = Node("BulletNode");
}

void MapCreater::CreateBullet(float height) {
    const CameraControl* camera = cameraControl.get();
    if (!bullet || !camera || !bulletNode_) return;
    // The camera is read when the warning ends, so the bullet starts just past the right edge of
    // the view at that moment.
    eng::Instantiate(scene(), *bullet, bulletNode_.get(), {camera->viewRight() + 1, height, 0});
}

void MapCreater::CreateTombstone(float xPos) {
    if (static_cast<int>(tombstonePool_.size()) < TombstoneMax && tombstone) {
        if (eng::GameObject* created = eng::Instantiate(scene(), *tombstone, tombstoneContainer.get(), {xPos, 0, 0})) {
            tombstonePool_.emplace_back(created);
        }
    }
    if (tombstonePool_.empty()) return;
    // Once the pool is full the oldest marker is moved: the fourth call has index 3, and 3 % 3
    // selects slot 0 again. The second modulo keeps the slot valid while the pool holds fewer than
    // TombstoneMax.
    const std::size_t slot = static_cast<std::size_t>(tombstoneIndex_ % TombstoneMax) % tombstonePool_.size();
    if (eng::GameObject* marker = tombstonePool_[slot].get()) marker->transform().SetPosition({xPos, 0, 0});
    ++tombstoneIndex_;
}

// Scans every building for the smallest x strictly beyond the given one: with buildings at 0, 9
// and 17, an x of 9 returns 17. Returns -1 when none lies ahead or the node is gone.
float MapCreater::NextBuildingAfter(float x) const {
    const eng::Transform* node = buildingNode_.get();
    if (!node) return -1;
    float best = -1;
    for (const eng::Transform* child : node->children()) {
        const float bx = child->position().x;
        if (bx > x && (best < 0 || bx < best)) best = bx;
    }
    return best;
}

void MapCreater::LateUpdate() {
    const GameManager* gm = GameManager::existing();
    if (!gm) return;
    // Warnings hold while paused, like the HUD's.
    if (!gm->isPause()) {
        for (float height : fallbackWarnings_.Advance(scene().time().deltaTime())) CreateBullet(height);
    }
    if (!gm->isGaming() || gm->isPause() || !parentNode_) return;
    const eng::Transform* p = player.get();
    const float front = p ? p->position().x : 0;
    // With a cycle of 100 and currentDistance at 200, passing x 100 lays the next cycle and raises
    // currentDistance to 300.
    if (GameParameter::cycle > currentDistance - front) CreateCycle();
    ReleaseDue();
}

// Releases at most one entry per queue and frame. LateUpdate has already returned if there is no
// GameManager, so gm is used here without a test.
void MapCreater::ReleaseDue() {
    GameManager* gm = GameManager::existing();
    const eng::Transform* p = player.get();
    const CameraControl* camera = cameraControl.get();
    if (!p || !camera) return;
    const float x = p->position().x;
    if (!bulletPos.empty() && x > bulletPos.front()) {
        // Taken off before the sprint check, so a bullet that falls due during a sprint is skipped
        // rather than postponed.
        bulletPos.pop_front();
        const PlayerPhysx* body = scene().Part<PlayerPhysx>();
        if (!(body && body->isSprinting())) {
            const float h = RandomHeight(GameParameter::bulletLowerHeight, GameParameter::bulletUpperHeight,
                                         gm->GetMapTypeByPos(lastBuildingPos));
            if (HudPort* hud = scene().Part<HudPort>()) {
                // The callback captures this and runs later, hence the tie to Life().
                hud->ShowWarnning(h, GameParameter::bulletWarnningTime,
                                         eng::Guarded(Life(), [this, h] { CreateBullet(h); }));
            } else {
                fallbackWarnings_.Add(h, GameParameter::bulletWarnningTime);
            }
        }
    }
    if (!flyingAnimalPos.empty() && x > flyingAnimalPos.front()) {
        flyingAnimalPos.pop_front();
        const float h = RandomHeight(GameParameter::flyingAnimalLowerHeight, GameParameter::flyingAnimalUpperHeight,
                                     gm->GetMapTypeByPos(x));
        SpawnRandom(flyingAnimals, animalNode_.get(), {camera->viewLeft() - 2, h, 0});
    }
    if (!landAnimalPos.empty() && x > landAnimalPos.front()) {
        landAnimalPos.pop_front();
        // Starting 6 behind the view stays within the 10 at which LandAnimalLinkable::Update
        // removes the animal.
        SpawnRandom(landAnimals, animalNode_.get(), {camera->viewLeft() - 6, 0, 0});
    }
}

}  // namespace vs
