#pragma once
// The result window: the run's figures, the coins it pays (doubled by a rewarded video), a new
// record celebrated and uploaded, the match place, and the way on to a restart or the menu. The
// run is counted in the save's statistics as the window opens; its coins are paid as it is left.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/progress/sound_item.h"
#include "game/ui/end_of_run/match_place.h"
#include "game/ui/ui_base.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace vs {

class GameManager;
class GameSave;

class GameOverUI : public UIBase {
public:
    static constexpr int ShareReward = 20;
    // Every this many results since the game scene started, an interstitial may play.
    static constexpr int InterstitialEvery = 3;

    eng::Ref<eng::Text> distanceText;
    eng::Ref<eng::Text> coinText;
    eng::Ref<eng::Text> bestDistanceText;
    eng::Ref<eng::Text> destroyObstacleText;
    eng::Ref<eng::Text> deathText;
    eng::Ref<eng::Text> specialThingText;
    eng::Ref<eng::Button> returnMainMenuButton;
    eng::Ref<eng::Button> restartButton;
    eng::Ref<eng::Button> doubleButton;
    eng::Ref<eng::Button> shareButton;
    eng::Ref<eng::Image> titleBG;
    eng::Ref<eng::Text> titletext;
    eng::Ref<eng::GameObject> effect;
    SoundItem sound;
    int rewardCoin = 0;

    eng::Selectable* DefaultButton() override;
    eng::Selectable* BackButton() override;

    void Start() override;
    void OnClose() override;

    void SetInfo();
    void ShowRankingList();
    void ReturnMainMenuButtonOnClick();
    void RestartButtonOnClick();
    void DoubleButtonOnClick();
    void ShareButtonOnClick();
    void PlayVideoCallback(bool isSuccess);

private:
    void ShowMatchPlace(GameManager& gm, GameSave* save);
    void CelebrateRecord(float distance);
    static void CountRun(const GameManager* gm, GameSave* save);
    static void ReportFinishedLevel(const GameManager* gm);
    static void PlayInterstitialEveryFewRuns(GameManager* gm);
    eng::Routine UploadScoreThenShowRanking(float distance);
    // Pays the run's coins as the window is left; a second way out pays nothing more.
    bool PayOnLeaving();
    void ShowRewardCoin();

    // A run restarted from elsewhere leaves the window as its restart button would.
    void OnRunRestarted();

    eng::Subscription clicks_[4];
    eng::Subscription restarted_;
    bool paid_ = false;
    bool doubled_ = false;
};

}  // namespace vs
