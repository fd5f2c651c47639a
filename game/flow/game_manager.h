#pragma once
// The hub of the game scene: the state of the current run, the content catalogues and the events
// the other parts follow. It drives the scene's other parts only through their ports (ports.h),
// which each part lists in the scene itself.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/flow/catalogues.h"
#include "game/flow/frame_order.h"
#include "game/flow/map_type.h"
#include "game/flow/ports.h"
#include "game/flow/run_ledger.h"
#include "game/progress/sound_item.h"

namespace eng {
class GameObject;
class PictureOutcome;
class Template;
class Transform;
}  // namespace eng

namespace vs {
namespace testing {
struct RunFlagsAccess;
}

class BodyPort;
class GameSave;

class GameManager : public eng::Behaviour {
public:
    static constexpr const char* RolePath = "Role/";
    static constexpr const char* RopePath = "Rope/";
    static constexpr const char* OtherPaht = "Other/";
    static constexpr const char* ConfigPath = "Config/";
    static constexpr float RopeHeight = 10;

    // The controller of the active scene, if it has one; the scene's layout creates it.
    static GameManager* existing();
    int ExecutionOrder() const override { return Order(FrameOrder::GameManager); }

    // Run state, changed only by the controller's operations. Gaming: a run has started and the
    // game has not gone back to the menu. Pause: the world is frozen. Waiting: the run waits for
    // its first tap. AI mode: the run is a match.
    bool isGaming() const { return isGaming_; }
    bool isDead() const { return isDead_; }
    bool isPause() const { return isPause_; }
    bool isWaiting() const { return isWaiting_; }
    bool isAIMode() const { return isAIMode_; }
    // The main menu's match button: the runs from now on are matches, until the menu comes back.
    void SetAIMode(bool value) { isAIMode_ = value; }
    // How many opponents the current match has had; 0 outside a match.
    std::size_t OpponentCount() const;

    eng::Event<> onStart;
    eng::Event<bool> onPause;
    eng::Event<> onRestart;
    eng::Event<> onPlayerDeath;
    eng::Event<> onReturnMenu;
    eng::Event<> onRedrawMap;
    eng::Event<> onSpriteEnd;
    eng::Event<int> onComboChanged;
    eng::Event<int> onComboBuffChanged;
    eng::Event<MapType> onSwitchMap;
    eng::Event<> onTouchPursuer;
    eng::Event<> onSlow;

    MapConfig mapConfig;
    RoleConfig roleConfig;
    RopeConfig ropeConfig;
    BGMSoundConfig bgmSoundConfig;
    // The role and rope in use, as their catalogue entries were when chosen.
    const std::optional<RoleItem>& roleItem() const { return roleItem_; }
    const std::optional<RopeItem>& ropeItem() const { return ropeItem_; }

    // The player's character and the pursuer, as the controller created them.
    const eng::Ref<eng::GameObject>& player() const { return player_; }
    const eng::Ref<eng::Transform>& playerTrans() const { return playerTrans_; }
    const eng::Ref<eng::GameObject>& currPursuer() const { return currPursuer_; }
    // Makes an object the player's character: what the controller does with each one it creates.
    void AdoptPlayer(eng::GameObject& character);

    float distance() const { return run_.tally().distance; }
    void SetDistance(float value);
    int specialThing() const { return run_.tally().specialThing; }
    void SetSpecialThing(int value);
    int snail() const { return run_.tally().snail; }
    void SetSnail(int value);
    int destroyObstacle() const { return run_.tally().destroyObstacle; }
    // The highest combo of the run, and how often it was revived.
    int maxCombo() const { return run_.tally().maxCombo; }
    int reviveTime() const { return run_.tally().revives; }
    // The distance segment the run is in (1-based) and the pursuer's speed there.
    int distanceSegment() const { return segment_; }
    float pursuerSpeed() const;
    // Result windows shown since launch.
    int playCount() const { return playCount_; }
    MapType mapType() const { return mapType_; }
    void SetMapType(MapType value);
    int combo() const { return combo_; }
    void SetCombo(int value);
    int comboBuff() const { return comboBuff_; }
    void SetComboBuff(int value);
    float comboVelocity() const;
    bool isTouchPursuer() const { return isTouchPursuer_; }
    void SetTouchPursuer(bool value);

    // The save game, when the game has one open.
    static GameSave* save();
    // The tutorial holds the player's taps until it is finished; it can only run where the
    // window stack has its window.
    bool IsGuideActive() const;

    void SetRope(int id);
    void SetRole(int id);
    void PreparationDisplay(float xPos);
    void StartGame();
    void SetPause(bool pause);
    void PlayerSprint(bool isStart);
    void PlayerSlow(bool isStart);
    MapType GetMapTypeByPos(float xPos) const;
    void PlayMapBGM(MapType type);
    void PlayMenuBGM();
    // Removes the match's opponents and their name tags.
    void ClearAI();
    void SwitchCamera();

    // End of a run and the next one.
    // The result of the run that has just ended, decided the first time the result window asks;
    // the run is committed to the save when it is left (Restart, ReturnToMainMenu).
    const RunResult& FinishRun();
    // The ended run's result, if it has one and is not committed yet.
    const RunResult* runResult() const { return run_.result(); }
    // A rewarded video doubles the result's coins, once.
    bool DoubleRunCoins();
    // Sharing the result pays its reward once, for a picture of it that reached the disk: a share
    // that did not happen is no share.
    bool ShareRunResult(const eng::PictureOutcome& picture);
    void PlayerDeath();
    void Revive();
    void Restart();
    void ReturnToMainMenu();
    void RestartCallback();
    // Starts the run as a restart does, held until the first tap (the quick start).
    void StartWaitingForTap();
    void ReturnMainMenuCallback();
    void RefreshGameSave();
    void CreateNewPlayer();
    void CreatePursuer();
    void CreateNewMap();

    void Awake() override;
    void Start() override;

private:
    // The scene's parts the controller drives; a scene may lack any of them.
    RopePort* ropePort() const;
    MotionPort* motionPort() const;
    CameraPort* cameraPort() const;
    HudPort* hudPort() const;
    MapPort* mapPort() const;
    WindowPort* windowPort() const;
    MatchPort* matchPort() const;

    eng::Routine StartGameCorou();
    eng::Routine CheckClick();
    eng::Routine CreateAI();
    eng::Routine ShowGameOverUI();
    void LoadCatalogues();
    void ResetRunCounters();
    // Creates the player from the current role template at the origin and registers it.
    void SpawnPlayer();
    bool PlayerIsSprinting() const;
    BodyPort* playerBody() const;
    float ResumePointAfter(float x) const;
    // Glides the camera to the rope, or to where it would hang, then starts the run routine.
    void MoveCameraToRope(eng::Vec2 withoutRope);

    friend struct testing::RunFlagsAccess;

    bool isGaming_ = false;
    bool isDead_ = false;
    bool isPause_ = false;
    bool isWaiting_ = false;
    bool isAIMode_ = false;
    eng::Ref<eng::GameObject> player_;
    eng::Ref<eng::Transform> playerTrans_;
    eng::Ref<eng::GameObject> currPursuer_;
    eng::RoutineHandle startRoutine_;
    // Whom the camera switch follows next: opponents 0, 1, ... then the player again.
    int cameraIndex_ = 0;
    RunLedger run_;
    int segment_ = 1;
    int playCount_ = 0;
    MapType mapType_ = MapType::Forest;
    int combo_ = 0;
    int comboBuff_ = 0;
    bool isTouchPursuer_ = false;
    std::optional<RoleItem> roleItem_;
    std::optional<RopeItem> ropeItem_;
    std::shared_ptr<eng::Template> playerTemplate_;
    std::shared_ptr<eng::Template> pursuerTemplate_;
};

}  // namespace vs
