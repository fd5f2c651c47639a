/*
 * Takes the game from menu to run: it loads the catalogues, puts the chosen rope and character in
 * place, starts runs and passes state changes on to the rest of the scene. Awake must load the
 * catalogues before Start looks up the saved rope and role in them. StartGame launches a coroutine
 * that waits for a tap, finds opponents in AI mode, and only then sets the state flags and raises
 * onStart. Other systems are reached through ports looked up at each use; a port may be absent, so
 * callers check for null.
 */
#include "game/flow/game_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/resources/text_assets.h"
#include "game/flow/body_port.h"
#include "game/flow/distance_segments.h"
#include "game/flow/game_parameter.h"
#include "game/flow/input_unified.h"
#include "game/flow/physx.h"
#include "game/progress/game_save.h"
#include "game/progress/sound_manager.h"

namespace vs {

RopePort* GameManager::ropePort() const { return scene().Part<RopePort>(); }
MotionPort* GameManager::motionPort() const { return scene().Part<MotionPort>(); }
CameraPort* GameManager::cameraPort() const { return scene().Part<CameraPort>(); }
HudPort* GameManager::hudPort() const { return scene().Part<HudPort>(); }
MapPort* GameManager::mapPort() const { return scene().Part<MapPort>(); }
WindowPort* GameManager::windowPort() const { return scene().Part<WindowPort>(); }
MatchPort* GameManager::matchPort() const { return scene().Part<MatchPort>(); }

std::size_t GameManager::OpponentCount() const {
    const MatchPort* match = matchPort();
    return match ? match->opponentCount() : 0;
}

GameManager* GameManager::existing() { return eng::Scene::ActivePart<GameManager>(); }

GameSave* GameManager::save() { return GameSave::existing(); }

// True only if both the window stack and the save exist, which is why StartGameCorou can use
// windowPort() unchecked after it.
bool GameManager::IsGuideActive() const {
    const WindowPort* stack = windowPort();
    return stack && stack->HasWindow(WindowName::GuideUI) && save() && !save()->finishGuide();
}

BodyPort* GameManager::playerBody() const {
    const eng::GameObject* p = player_.get();
    return p ? p->GetComponent<BodyPort>() : nullptr;
}

void GameManager::Awake() {
    scene().Claim<GameManager>(*this);
    LoadCatalogues();
}

void GameManager::LoadCatalogues() {
    eng::Resources* resources = scene().Service<eng::Resources>();
    if (!resources) return;
    auto load = [resources](const char* name) -> const nlohmann::json* {
        auto asset = resources->Load<eng::JsonAsset>(std::string(ConfigPath) + name);
        return asset ? &asset->value : nullptr;
    };
    if (const auto* json = load("MapConfig")) mapConfig = ParseMapConfig(*json);
    if (const auto* json = load("RoleConfig")) roleConfig = ParseRoleConfig(*json);
    if (const auto* json = load("RopeConfig")) ropeConfig = ParseRopeConfig(*json);
    if (const auto* json = load("bgmSoundConfig")) {
        bgmSoundConfig = ReadBGMSoundConfig(*json, {*resources, "Config/bgmSoundConfig"});
    }
    pursuerTemplate_ = resources->Load<eng::Template>(std::string(OtherPaht) + "Pursuer");
}

void GameManager::Start() {
    if (WindowPort* stack = windowPort()) stack->ShowUI(WindowName::MainMenuUI);
    PlayMenuBGM();
    // The rope goes first because SetRole ends by displaying it. Without a save, both fall back to
    // id 0.
    SetRope(save() ? save()->currentRope() : 0);
    SetRole(save() ? save()->currentRole() : 0);
    if (MapPort* map = mapPort()) map->InitializationCreate();
}

void GameManager::SetDistance(float value) {
    run_.tally().distance = value;
    // The segment only moves forward, so setting a smaller distance does not slow the pursuer down
    // again.
    segment_ = SegmentReached(segment_, value);
    if (HudPort* ui = hudPort()) ui->SetDistance(value);
}

float GameManager::pursuerSpeed() const { return PursuerSpeedIn(segment_); }

bool GameManager::PlayerIsSprinting() const {
    const MotionPort* body = motionPort();
    return body && body->isSprinting();
}

void GameManager::SetSpecialThing(int value) {
    run_.tally().specialThing = value;
    // The tally is kept up to date during a sprint, but the HUD is left alone until a later call
    // outside it.
    if (HudPort* ui = hudPort(); ui && !PlayerIsSprinting()) ui->SetSpecialThing(value);
}

void GameManager::SetSnail(int value) {
    run_.tally().snail = value;
    if (HudPort* ui = hudPort(); ui && !PlayerIsSprinting()) ui->SetSnail(value);
}

void GameManager::SetMapType(MapType value) {
    if (value == mapType_) return;
    mapType_ = value;
    // Before a run starts, a change of map type is announced but leaves the music as it is.
    if (isGaming_) PlayMapBGM(value);
    onSwitchMap.Raise(value);
}

void GameManager::SetCombo(int value) {
    if (value == combo_) return;
    int& best = run_.tally().maxCombo;
    best = std::max(best, value);
    // Losing a combo costs one buff layer, not all of them. With a cap of at least 3, a combo of 3
    // gives buff 3; dropping to 0 leaves 2, combos of 1 and 2 then change nothing, and 3 raises it
    // again. Testing combo_ > 0 takes the layer once per lost combo.
    if (value <= 0 && combo_ > 0) {
        SetComboBuff(comboBuff_ - 1);
    } else if (value > comboBuff_) {
        SetComboBuff(value);
    }
    // Set after the buff, so listeners to onComboBuffChanged still see the old combo, while those
    // of onComboChanged see the new one.
    combo_ = value;
    if (HudPort* ui = hudPort()) ui->ShowCombo(value);
    onComboChanged.Raise(value);
}

void GameManager::SetComboBuff(int value) {
    comboBuff_ = std::min(GameParameter::comboBuffLayer, value);
    onComboBuffChanged.Raise(comboBuff_);
}

float GameManager::comboVelocity() const { return GameParameter::comboVelocityIncrease * static_cast<float>(comboBuff_); }

void GameManager::SetTouchPursuer(bool value) {
    isTouchPursuer_ = value;
    if (value) onTouchPursuer.Raise();
}

void GameManager::SetRope(int id) {
    const RopeItem* item = ropeConfig.GetItemByID(id);
    if (!item) {
        // An unknown id clears the current rope item, unlike SetRole, which keeps the role it has.
        ropeItem_.reset();
        eng::Log::Warning("GameManager: no rope with id " + std::to_string(id));
        return;
    }
    ropeItem_ = *item;
    if (RopePort* r = ropePort()) r->SetRope(*ropeItem_);
}

void GameManager::SetRole(int id) {
    if (roleItem_ && roleItem_->id == id) return;
    const RoleItem* item = roleConfig.GetItemByID(id);
    eng::Resources* resources = scene().Service<eng::Resources>();
    if (!item || !resources) {
        eng::Log::Warning("GameManager: no role with id " + std::to_string(id));
        return;
    }
    // The template is loaded before anything is replaced, so a failed load leaves the current role
    // and character in place.
    auto loaded = resources->Load<eng::Template>(RolePath + item->templateName);
    if (!loaded) return;
    roleItem_ = *item;
    playerTemplate_ = std::move(loaded);
    scene().Destroy(player_.get());
    SpawnPlayer();
    PreparationDisplay(0);
}

void GameManager::SpawnPlayer() {
    if (!playerTemplate_) return;
    eng::GameObject* created = eng::Instantiate(scene(), *playerTemplate_, nullptr, {0, 0, 0});
    if (!created) return;
    // The character's parts listed themselves, and met the rope and the camera, while waking.
    AdoptPlayer(*created);
}

void GameManager::AdoptPlayer(eng::GameObject& character) {
    player_ = &character;
    playerTrans_ = &character.transform();
    if (MapPort* map = mapPort()) map->SetPlayer(playerTrans_.get());
}

void GameManager::PreparationDisplay(float xPos) {
    if (RopePort* r = ropePort()) r->DisplayRope({xPos, RopeHeight});
}

// Music is started directly because SetMapType plays it only while a run is on.
void GameManager::StartGame() {
    if (MapPort* map = mapPort()) map->Recreate();
    isWaiting_ = false;
    // One run at a time: a start still waiting for its tap gives way.
    if (startRoutine_) StopRoutine(startRoutine_);
    startRoutine_ = StartRoutine(StartGameCorou());
    PlayMapBGM(MapType::Forest);
}

eng::Routine GameManager::CheckClick() {
    while (isWaiting_) {
        // A press on the UI does not count as the starting tap. After a valid one the routine
        // still waits a frame, so the start goes on in the frame after the tap.
        if (InputUnified::GetMouseDown(scene()) && !InputUnified::IsClickUI(scene())) isWaiting_ = false;
        co_await eng::NextFrame{};
    }
}

eng::Routine GameManager::StartGameCorou() {
    co_await CheckClick();
    if (isAIMode_) {
        // A revival goes on racing the opponents it has; only a new match seeks them.
        if (OpponentCount() == 0) {
            if (HudPort* ui = hudPort()) ui->ShowFinding(true);
            co_await CreateAI();
        }
        if (CameraPort* camera = cameraPort()) camera->LerpMove();
        if (HudPort* ui = hudPort()) {
            ui->ShowFinding(false);
            co_await ui->Countdown();
        }
    } else {
        if (IsGuideActive()) windowPort()->ShowUI(WindowName::GuideUI);
        if (CameraPort* camera = cameraPort()) camera->LerpMove();
    }
    CreatePursuer();
    // Forgets the handle now that the start has gone through, so that a StartGame called from an
    // onStart listener does not try to stop this routine from inside itself.
    startRoutine_.Reset();
    // The flags are settled before onStart is raised, so listeners already see a running, unpaused
    // game.
    isGaming_ = true;
    isDead_ = false;
    isPause_ = false;
    Physx::Pause = false;
    if (MotionPort* body = motionPort()) body->PushOff();
    onStart.Raise();
    if (eng::Resources* resources = scene().Service<eng::Resources>()) resources->UnloadUnusedAssets();
}

eng::Routine GameManager::CreateAI() {
    if (MatchPort* match = matchPort()) co_await match->CreateAI();
}

void GameManager::ClearAI() {
    if (OpponentCount() == 0) return;
    // A nonzero count proves the port is there, so it needs no check; SwitchCamera relies on the
    // same.
    matchPort()->DestroyOpponents();
    cameraIndex_ = 0;
    if (HudPort* ui = hudPort()) ui->DestroyRoleInfo();
}

void GameManager::SwitchCamera() {
    const std::size_t opponents = OpponentCount();
    if (opponents == 0) return;
    const auto index = static_cast<std::size_t>(cameraIndex_);
    matchPort()->FollowWithCamera(index);
    // The index runs from 0 up to and including the opponent count: with two opponents, successive
    // calls pass 0, 1, 2 and then 0 again.
    cameraIndex_ = index >= opponents ? 0 : cameraIndex_ + 1;
}

void GameManager::SetPause(bool pause) {
    // AI mode cannot be paused, and repeating the current state raises no event.
    if (pause == isPause_ || isAIMode_) return;
    Physx::Pause = pause;
    isPause_ = pause;
    onPause.Raise(pause);
}

void GameManager::PlayerSprint(bool isStart) {
    MotionPort* body = motionPort();
    if (isStart) {
        // A second start during a sprint is ignored, so the tally counts each sprint once.
        if (!body || body->isSprinting()) return;
        ++run_.tally().sprints;
        body->DoSprintMotion();
        if (BodyPort* limbs = playerBody()) {
            limbs->DoSprintMotion();
            limbs->PlaySprint();
        }
        if (HudPort* ui = hudPort()) ui->DestroyWarning();
        if (MapPort* map = mapPort()) map->DestroyBullet();
        if (CameraPort* camera = cameraPort()) camera->SetEffectCamera(true);
        // Sets only the flag, without Physx::Pause or onPause: whatever asks isPause(), such as
        // FollowObject, holds still while physics is not paused. The end of the sprint clears it
        // again.
        if (!isAIMode_) isPause_ = true;
        return;
    }
    if (HudPort* ui = hudPort()) ui->ShowSprintButton(false);
    if (BodyPort* limbs = playerBody()) limbs->StopAniamtion();
    if (body) body->DoProjectileMotion();
    if (isPause_) {
        isPause_ = false;
        if (CameraPort* camera = cameraPort()) camera->SetEffectCamera(false);
    }
    onSpriteEnd.Raise();
}

void GameManager::PlayerSlow(bool isStart) {
    MotionPort* body = motionPort();
    if (!body) return;
    if (isStart) {
        if (body->isSlowed()) return;
        body->StartSlow();
        // Goes straight to the HUD, so the snail count in the tally stays unchanged.
        if (HudPort* ui = hudPort()) ui->SetSnail(-1);
        onSlow.Raise();
    } else if (body->isSlowed()) {
        body->StopSlow();
    }
}

MapType GameManager::GetMapTypeByPos(float xPos) const {
    if (!isAIMode_) return mapType_;
    // The farther threshold is tested first; the other way round, a position past both would count
    // as Cavern. Outside AI mode the position plays no part.
    if (xPos >= GameParameter::enterDesertDistance) return MapType::Desert;
    if (xPos >= GameParameter::enterCavernDistance) return MapType::Cavern;
    return MapType::Forest;
}

void GameManager::PlayMenuBGM() {
    if (SoundManager* sound = SoundManager::existing()) sound->PlayBGM(bgmSoundConfig.mainMenu);
}

void GameManager::PlayMapBGM(MapType type) {
    SoundManager* sound = SoundManager::existing();
    if (!sound) return;
    switch (type) {
        case MapType::Forest: sound->PlayBGM(bgmSoundConfig.forest); break;
        case MapType::Desert: sound->PlayBGM(bgmSoundConfig.desert); break;
        case MapType::Cavern: sound->PlayBGM(bgmSoundConfig.cavern); break;
        case MapType::None: break;
    }
}

}  // namespace vs
