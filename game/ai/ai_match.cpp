/*
 * Fills a match with opponents over time and answers for them to the game controller. Awake
 * registers the object with the scene under its own type and as MatchPort; CreateAI then starts a
 * routine that, for each opponent, waits, spawns it, joins it to the list and draws its level.
 * Standings, camera and cleanup all work from that list, whose references can outlive their
 * objects and are therefore resolved at each use.
 */
#include "game/ai/ai_match.h"

#include "engine/core/check.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_physx.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/swing/camera_control.h"
#include "game/swing/player_control.h"

namespace vs {

const std::vector<eng::Ref<AIControl>>& MatchOpponents(const eng::Scene& scene) {
    // The function returns a reference, so the empty answer needs a list that outlives the call.
    static const std::vector<eng::Ref<AIControl>> none;
    const AIMatch* match = scene.Part<AIMatch>();
    return match ? match->opponents() : none;
}

void AIMatch::Awake() {
    scene().Register<AIMatch>(*this);
    scene().Register<MatchPort>(*this);
}

eng::Routine AIMatch::CreateAI() {
    return SeekOpponents(this);
}

eng::Routine AIMatch::SeekOpponents(eng::Ref<AIMatch> match) {
    for (int i = 0; i < GameParameter::aiCount; ++i) {
        AIMatch* self = match.get();
        if (!self) co_return;
        eng::Random* random = self->scene().Service<eng::Random>();
        if (!VS_CHECK(random)) co_return;
        co_await eng::Seconds{static_cast<float>(random->Range(2, 4))};
        // The match or the game controller may have gone during the wait, so both are looked up
        // again and the routine ends if either is missing.
        self = match.get();
        GameManager* gm = GameManager::existing();
        if (!self || !gm) co_return;
        AIControl* opponent = self->Spawn(*gm, i);
        // A failed spawn uses up its turn: one failure in three turns leaves two opponents.
        if (!opponent) continue;
        self->Join(*opponent);
        opponent->level = RandomLevel(*random);
    }
}

AIControl* AIMatch::Spawn(GameManager& gm, int index) {
    eng::Resources* resources = scene().Service<eng::Resources>();
    eng::Random* random = scene().Service<eng::Random>();
    const auto& roles = gm.roleConfig.data;
    if (!resources || !VS_CHECK(random) || roles.empty()) return nullptr;
    // The upper bound is exclusive, so the size itself is a valid end; an empty list has to be
    // turned away beforehand.
    const RoleItem& role = roles[static_cast<std::size_t>(random->Range(0, static_cast<int>(roles.size())))];
    const std::string path = TemplatePath(role.templateName);
    const auto opponentTemplate = resources->Load<eng::Template>(path);
    eng::GameObject* created = opponentTemplate ? eng::Instantiate(scene(), *opponentTemplate, nullptr) : nullptr;
    // The controller sits on the child named "Role", not on the root of the spawned object.
    eng::Transform* body = created ? created->transform().Find("Role") : nullptr;
    AIControl* control = body ? body->gameObject().GetComponent<AIControl>() : nullptr;
    if (!control) {
        eng::Log::Warning("匹配: 对手模板无法使用 " + path);
        scene().Destroy(created);
        return nullptr;
    }
    eng::Vec3 p = body->position();
    // Counting from index + 1 keeps even the first opponent off the template's own depth: index 0
    // moves by 5, index 2 by 15.
    p.z += DepthStep * static_cast<float>(index + 1);
    body->SetPosition(p);
    // The motion model keeps its own copy of the depth.
    if (AIPhysx* physx = control->physx.get()) physx->SyncFromTransform();
    control->HangFromStartRope();
    return control;
}

void AIMatch::Join(AIControl& opponent) {
    opponents_.push_back(&opponent);
    // Raised after the list has grown, so a listener already finds the newcomer in opponents().
    onOpponentJoined.Raise(opponents_.back());
}

void AIMatch::DestroyOpponents() {
    for (const eng::Ref<AIControl>& opponent : opponents_) {
        AIControl* control = opponent.get();
        if (!control) continue;
        eng::Transform* parent = control->transform().parent();
        // The parent is the spawned root that holds "Role", and the opponent's rope was created
        // under it too, so the root is what has to go.
        scene().Destroy(parent ? &parent->gameObject() : &control->gameObject());
    }
    // The size is one past the last index, which FollowWithCamera answers by returning to the
    // player: with three opponents, 0 to 2 select one and 3 selects the player.
    FollowWithCamera(opponents_.size());
    opponents_.clear();
}

void AIMatch::FollowWithCamera(std::size_t index) {
    CameraControl* camera = scene().Part<CameraControl>();
    if (!camera) return;
    if (index < opponents_.size()) {
        camera->player = opponents_[index];
    } else {
        camera->player = scene().Part<PlayerControl>();
    }
}

std::vector<OpponentStanding> AIMatch::Standings() const {
    std::vector<OpponentStanding> standings;
    standings.reserve(opponents_.size());
    for (const eng::Ref<AIControl>& opponent : opponents_) {
        // Opponents that no longer exist are skipped, so a position in the result need not match
        // an index in opponents_.
        if (const AIControl* control = opponent.get()) standings.push_back({control->transform().position().x, control->isDead});
    }
    return standings;
}

}  // namespace vs
