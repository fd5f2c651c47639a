/*
 * Samples the run in LateUpdate: it raises the best distance and combo, then writes one line in
 * two halves, the player's part first and the opponents' array after it. Deaths and runs come from
 * the game manager's events instead, which Watch subscribes to whenever the manager changes. The
 * totals grow with or without an open file, and a frame without a game manager leaves no line.
 */
#include "game/devtools/run_trace.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_match.h"
#include "game/ai/ai_player_state_machine.h"
#include "game/flow/game_manager.h"
#include "game/swing/camera_control.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"

namespace vs {
namespace {
const char* RopeState(const Rope* rope) {
    if (!rope) return "idle";
    // Launching is tested first, so it wins if both flags are set.
    if (rope->isLaunching) return "launching";
    return rope->isConnecting ? "connected" : "idle";
}

// Each opponent of the match: where it is, what it is doing and whether it has fallen.
void WriteOpponents(std::FILE* file, const eng::Scene& scene) {
    std::fputs(",\"ai\":[", file);
    // Empty before the first opponent written and a comma afterwards, so a skipped null reference
    // leaves no stray comma in the array.
    const char* separator = "";
    for (const eng::Ref<AIControl>& opponent : MatchOpponents(scene)) {
        const AIControl* o = opponent.get();
        if (!o) continue;
        const eng::Vec3 p = o->transform().position();
        const AIPlayerStateMachine* mind = o->fsm.get();
        const IState* state = mind ? mind->currentState() : nullptr;
        std::fprintf(file, "%s{\"x\":%.4f,\"y\":%.4f,\"state\":\"%s\",\"isDead\":%s}", separator, p.x, p.y,
                     state ? state->name().c_str() : "", o->isDead ? "true" : "false");
        separator = ",";
    }
    // Also closes the object that LateUpdate's fprintf leaves open, and ends the line.
    std::fputs("]}\n", file);
}
}  // namespace

RunTrace::~RunTrace() {
    if (file_) std::fclose(file_);
}

void RunTrace::Open(const std::filesystem::path& file) {
    if (file.empty()) return;
    // Mode "w" empties an existing trace. If opening fails, file_ stays null and the component
    // goes on keeping totals only.
    file_ = std::fopen(file.c_str(), "w");
    if (!file_) eng::Log::Error("trace: cannot write \"" + file.string() + "\"");
}

void RunTrace::OnDestroy() {
    // Pushes buffered lines out when the component is destroyed; the file itself is closed by the
    // destructor.
    if (file_) std::fflush(file_);
}

void RunTrace::LateUpdate() {
    GameManager* gm = GameManager::existing();
    if (!gm) return;
    if (watched_.get() != gm) Watch();
    bestDistance_ = std::max(bestDistance_, gm->distance());
    maxCombo_ = std::max(maxCombo_, gm->maxCombo());
    if (!file_) return;
    const PlayerPhysx* body = scene().Part<PlayerPhysx>();
    const Rope* rope = scene().Part<Rope>();
    const CameraControl* camera = scene().Part<CameraControl>();
    // A missing body, rope or camera is written as zeros, so the line has the same keys in every
    // case.
    const eng::Vec2 p = body ? body->position() : eng::Vec2{};
    const eng::Vec2 v = body ? body->velocity() : eng::Vec2{};
    const eng::Vec2 origin = rope ? rope->origin : eng::Vec2{};
    const eng::Vec3 cam = camera ? camera->transform().position() : eng::Vec3{};
    std::fprintf(file_,
                 "{\"frame\":%ld,\"x\":%.4f,\"y\":%.4f,\"vx\":%.5f,\"vy\":%.5f,\"motion\":%d,\"ropeState\":\"%s\","
                 "\"ropeLength\":%.4f,\"ropeOrigin\":[%.4f,%.4f],\"combo\":%d,\"comboBuff\":%d,\"distance\":%.3f,"
                 "\"isPause\":%s,\"isWaiting\":%s,\"isDead\":%s,\"cameraX\":%.4f,\"cameraY\":%.4f,\"objects\":%zu",
                 scene().time().frameCount(), p.x, p.y, v.x, v.y, body ? static_cast<int>(body->motion) : 0,
                 RopeState(rope), rope ? rope->length : 0.0f, origin.x, origin.y, gm->combo(), gm->comboBuff(),
                 gm->distance(), gm->isPause() ? "true" : "false", gm->isWaiting() ? "true" : "false",
                 gm->isDead() ? "true" : "false", cam.x, cam.y, scene().objectCount());
    WriteOpponents(file_, scene());
}

// LateUpdate calls this only after finding a manager, so the pointer is used unchecked. The
// counters are not reset here and run on from one manager to the next.
void RunTrace::Watch() {
    GameManager* gm = GameManager::existing();
    watched_ = gm;
    death_ = gm->onPlayerDeath.Listen([this] { ++deaths_; });
    // A revival starts the same run again; only a start with no revival yet is a new run.
    start_ = gm->onStart.Listen([this, gm] { runs_ += gm->reviveTime() == 0; });
}

}  // namespace vs
