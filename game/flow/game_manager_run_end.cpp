// The end of a run and the start of the next one: death, revival, restart, the return to the
// main menu, and the player, pursuer and map they recreate.
#include <string>

#include "engine/core/check.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/picture_writer.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/flow/physx.h"
#include "game/flow/shop_tryout.h"
#include "game/flow/world_queries.h"
#include "game/progress/everyday_mission_manager.h"
#include "game/progress/game_save.h"

namespace vs {

// Only the combo and its buff drop to zero here. The distance and the collected counts stay in the
// tally and nothing is committed, so Revive can carry the same run on.
void GameManager::PlayerDeath() {
    isDead_ = true;
    SetCombo(0);
    SetComboBuff(0);
    StartRoutine(ShowGameOverUI());
    ++run_.tally().deaths;
    onPlayerDeath.Raise();
}

eng::Routine GameManager::ShowGameOverUI() {
    co_await eng::Seconds{1.5f};
    // The revive count is read after the wait. A run that has not been revived gets the revive
    // window; once Revive has raised the count, the next death leads to the game over window.
    if (WindowPort* stack = windowPort()) stack->ShowUI(reviveTime() == 0 ? WindowName::ReviveUI : WindowName::GameOverUI);
}

// The first call decides the result and stores it in the ledger; later calls return the stored
// one. That keeps the play count and the random draws for a match to one per run, however often
// the window asks.
const RunResult& GameManager::FinishRun() {
    if (const RunResult* ended = run_.result()) return *ended;
    ++playCount_;
    RunResult result = DecideRunResult(run_.tally(), mapType_, save());
    result.isMatch = isAIMode_;
    if (const MatchPort* match = matchPort(); isAIMode_ && match) {
        eng::Random* random = scene().Service<eng::Random>();
        if (!VS_CHECK(random)) return run_.Finish(result);
        const OpponentClasses classes = ClassifyOpponents(distance(), match->Standings());
        result.place = DecideMatchPlace(classes, GameParameter::aiCount, *random);
    }
    return run_.Finish(result);
}

bool GameManager::DoubleRunCoins() { return run_.DoubleCoins(); }

bool GameManager::ShareRunResult(const eng::PictureOutcome& picture) {
    // The picture is tested first, so a failed write does not use up the run's single share.
    if (!picture.written() || !run_.Share()) return false;
    if (save()) save()->AddCoin(kShareReward);
    return true;
}

// Casts a ray to the right from height 5 over 100 units and takes the x of the first linkable
// thing it meets.
float GameManager::ResumePointAfter(float x) const {
    const WorldHit hit = CastRay(scene(), {x, 5}, {1, 0}, 100, LinkableMask());
    if (hit) return hit.point.x;
    // Nothing hookable within reach: hang at the next building the map knows of, else in place.
    const MapPort* map = mapPort();
    // A missing map gives -1, which the test below treats like a map with no building ahead: the
    // player resumes at x.
    const float next = map ? map->NextBuildingAfter(x) : -1;
    return next >= 0 ? next : x;
}

void GameManager::Revive() {
    isPause_ = true;
    isWaiting_ = true;
    ++run_.tally().revives;
    SetTouchPursuer(false);
    const eng::Transform* t = playerTrans_.get();
    // Must be read before CreateNewPlayer, which destroys this character and spawns the next one
    // at the origin.
    const float resumeX = ResumePointAfter(t ? t->position().x : 0);
    CreateNewPlayer();
    PreparationDisplay(resumeX);
    if (HudPort* ui = hudPort()) ui->DestroyWarning();
    if (MapPort* map = mapPort()) map->DestroyBullet();
    MoveCameraToRope({resumeX, RopeHeight});
    // Comes after the player has been placed, because the pursuer's distance is measured from the
    // player's current position.
    CreatePursuer();
    if (HudPort* ui = hudPort()) ui->RefreshDistanceBar();
}

void GameManager::ResetRunCounters() {
    SetCombo(0);
    SetSnail(0);
    SetDistance(0);
    SetComboBuff(0);
    SetSpecialThing(0);
    segment_ = 1;
}

void GameManager::Restart() {
    const eng::Transform* t = playerTrans_.get();
    // The tombstone needs the death flag and the old character's position, and CreateNewPlayer
    // below replaces both.
    if (MapPort* map = mapPort(); isDead_ && map && t) map->CreateTombstone(t->position().x);
    // Commits the run while its tally is intact; ResetRunCounters below clears the distance and
    // the counts.
    RefreshGameSave();
    if (isAIMode_) {
        ClearAI();
        // A match starts without waiting for a tap, whereas a solo run is held for one.
        isWaiting_ = false;
    } else {
        isWaiting_ = true;
    }
    isPause_ = true;
    SetTouchPursuer(false);
    ResetRunCounters();
    CreateNewPlayer();
    CreateNewMap();
    CreatePursuer();
    if (HudPort* ui = hudPort()) {
        ui->DestroyWarning();
        ui->ResetDistanceBar();
    }
    PreparationDisplay(0);
    MoveCameraToRope({0, RopeHeight});
    onRestart.Raise();
}

// The start routine is launched only from the camera's callback, so the run begins when the glide
// has finished. Without a camera neither happens.
void GameManager::MoveCameraToRope(eng::Vec2 withoutRope) {
    CameraPort* camera = cameraPort();
    if (!camera) return;
    const RopePort* r = ropePort();
    // The camera's routine may outlive the controller (a scene change mid-glide).
    camera->CameraToPlayerPos(r ? r->hangPoint() : withoutRope, eng::Guarded(Life(), [this] { RestartCallback(); }));
}

void GameManager::StartWaitingForTap() {
    isWaiting_ = true;
    RestartCallback();
}

void GameManager::RestartCallback() {
    // Stops a start that is still pending, so that two start routines never run side by side.
    if (startRoutine_) StopRoutine(startRoutine_);
    startRoutine_ = StartRoutine(StartGameCorou());
}

void GameManager::ReturnToMainMenu() {
    // A start still seeking opponents or waiting for its tap would begin the run behind the menu.
    if (startRoutine_) StopRoutine(startRoutine_);
    isPause_ = true;
    isWaiting_ = true;
    SetTouchPursuer(false);
    const eng::Transform* t = playerTrans_.get();
    if (MapPort* map = mapPort(); isDead_ && map && t) map->CreateTombstone(t->position().x);
    // Done before CreateNewPlayer, which spawns from whichever role template is current at that
    // moment.
    if (GameSave* saved = save()) ShopTryout::EndSelected(*this, *saved);
    ClearAI();
    // As in Restart, the commit has to precede ResetRunCounters.
    RefreshGameSave();
    CreateNewPlayer();
    CreateNewMap();
    CreatePursuer();
    PreparationDisplay(0);
    if (CameraPort* camera = cameraPort()) {
        // The gaming and match flags stay set until the camera arrives; the callback clears them
        // and lifts the pause.
        camera->CameraToMenuPos(eng::Guarded(Life(), [this] { ReturnMainMenuCallback(); }));
    }
    ResetRunCounters();
    if (WindowPort* stack = windowPort()) stack->CloseAllAndShow(WindowName::MainMenuUI);
    onReturnMenu.Raise();
    if (eng::Resources* resources = scene().Service<eng::Resources>()) resources->UnloadUnusedAssets();
}

void GameManager::ReturnMainMenuCallback() {
    isPause_ = false;
    isAIMode_ = false;
    isGaming_ = false;
    isDead_ = false;
    Physx::Pause = false;
    PlayMenuBGM();
}

void GameManager::RefreshGameSave() {
    run_.Commit(save());
    // The day's missions read the statistics the commit has just added.
    if (EverydayMissionManager* missions = EverydayMissionManager::existing()) missions->CheckEverydayMission();
}

void GameManager::CreateNewPlayer() {
    scene().Destroy(player_.get());
    SpawnPlayer();
    if (RopePort* r = ropePort()) r->Break();
    // Clears the death flag, so whatever depends on it, such as the tombstone, has to run before
    // this method.
    isDead_ = false;
}

// Keeps a pursuer that is far enough behind and replaces one that is too close or ahead. With the
// default distance of 50 and the player at 120, a pursuer at 60 stays, while one at 90 is replaced
// by a new one at 70. After a restart the player is back near 0, so an old pursuer at 300 gives a
// negative gap and is replaced too.
void GameManager::CreatePursuer() {
    const eng::Transform* t = playerTrans_.get();
    if (!t) return;
    const eng::Vec3 p = t->position();
    if (const eng::GameObject* existing = currPursuer_.get();
        existing && p.x - existing->transform().position().x >= GameParameter::pursuerInitialDistance) {
        return;
    }
    scene().Destroy(currPursuer_.get());
    // Emptied first, so that a missing template or a failed instantiation leaves no reference to
    // the destroyed pursuer.
    currPursuer_.Reset();
    if (!pursuerTemplate_) return;
    eng::GameObject* created =
        eng::Instantiate(scene(), *pursuerTemplate_, nullptr, {p.x - GameParameter::pursuerInitialDistance, p.y, p.z});
    if (created) currPursuer_ = created;
}

void GameManager::CreateNewMap() {
    if (MapPort* map = mapPort()) map->Recreate();
}

}  // namespace vs
