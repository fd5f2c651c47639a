#pragma once
// The result window: the run's figures, the coins it pays (doubled by a rewarded video), a new
// record celebrated and uploaded, the match place, and the way on to a restart or the menu. The
// game controller decides the run's result as the window opens and commits it as it is left; the
// window shows it and asks for the doubling and the share reward. Share writes a picture of the
// screen and says where; only a picture on disk is paid.
#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/flow/run_result.h"
#include "game/progress/sound_item.h"
#include "game/ui/ui_base.h"

namespace eng {
class Button;
class GameObject;
class Image;
class PictureOutcome;
class Text;
}  // namespace eng

namespace vs {

class GameManager;

class GameOverUI : public UIBase {
public:
    static constexpr int ShareReward = kShareReward;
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
    void ShowMatchPlace(const MatchPlace& place);
    void CelebrateRecord(float distance);
    static void ReportFinishedLevel(bool isMatch);
    static void PlayInterstitialEveryFewRuns(int playCount);
    eng::Routine UploadScoreThenShowRanking(float distance);
    // Once the picture is done: the share pays if it happened, and the notice says where it is.
    eng::Routine Share(std::shared_ptr<const eng::PictureOutcome> picture);
    // The first way out leaves; a second one does nothing.
    bool Leave();
    void ShowRewardCoin();

    // A run restarted from elsewhere leaves the window as its restart button would.
    void OnRunRestarted();

    eng::Subscription clicks_[4];
    eng::Subscription restarted_;
    eng::RoutineHandle share_;
    bool left_ = false;
};

}  // namespace vs
