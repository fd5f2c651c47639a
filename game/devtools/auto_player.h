#pragma once
// A small bot for soak runs, demos and benchmarks. It plays through the same input path as a
// finger: it taps screen points, choosing when to let go and where to shoot from what a player
// sees, and it goes through the real windows. In the main menu it taps the open maps in turn (and
// every second time a match, once the match button is open); it follows the tutorial's panels; it
// waits out or declines the revive offer and leaves the result window by restart or to the menu,
// alternately; it collects achievements, daily missions and chests (see auto_player_progression.cpp);
// it watches an ad to its end and closes it.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/flow/frame_order.h"

namespace eng {
class Camera;
class Collider2D;
class GameObject;
class Button;
class Input;
class Selectable;
}  // namespace eng

namespace vs {

class AchievementUI;
class EverydayMissionUI;
class PurchaseUI;
class ShopUI;
class GameManager;
class GuideDisplayUI;
class MainMenuUI;
class PlayerPhysx;
class Rope;

class AutoPlayer : public eng::Behaviour {
public:
    int ExecutionOrder() const override { return Order(FrameOrder::AutoPlayer); }
    void Update() override;

private:
    // A finger on the game: down now, up next frame, read by the run's own input checks.
    void Tap(eng::Input& input, eng::Vec2 screen);
    void TapWindow(eng::Input& input, eng::Vec2 screen);
    // Taps the button's middle if it is on screen and responds.
    bool TapButton(eng::Input& input, const eng::Selectable* button);
    // Deals with the window on top; false when it is the HUD (or none) and the run is to be played.
    bool HandleWindow(eng::Input& input, eng::GameObject& top);
    // The pointer overlay over a window, if one shows.
    const GuideDisplayUI* OverlayOver(const eng::GameObject& window) const;
    void ChooseFromMenu(eng::Input& input, const MainMenuUI& menu);
    // Opens the missions or achievements window from this visit of the menu, each at most once.
    bool OpenProgressionWindow(eng::Input& input, const MainMenuUI& menu);
    // Whether this visit of a progression window collects with the double switch on.
    bool WantsDoubleReward(eng::GameObject& window);
    void WorkMissionWindow(eng::Input& input, EverydayMissionUI& window);
    void WorkAchievementWindow(eng::Input& input, AchievementUI& window);
    // Opens the shop from this visit of the menu, now and then (see auto_player_shop.cpp).
    bool OpenShop(eng::Input& input, const MainMenuUI& menu);
    void WorkShop(eng::Input& input, ShopUI& shop);
    void WorkPurchase(eng::Input& input, PurchaseUI& purchase);
    void ReplyToWindow(eng::Input& input, eng::GameObject& top);
    void PlayRun(eng::Input& input, GameManager& gm);
    bool ShouldLetGo(const PlayerPhysx& body, const Rope& rope) const;
    // The screen point to shoot at, if a hookable piece in view gives a forward swing clear of the
    // ground and now is the moment.
    bool PickTarget(const PlayerPhysx& body, const Rope& rope, const eng::Camera& camera, float groundY,
                    eng::Vec2& screen);

    // Kept between frames so that looking for targets allocates nothing.
    std::vector<eng::Collider2D*> inView_;
    bool pointerDown_ = false;
    float sinceLastTap_ = 0;
    // The window on top and how long it has been there (real time: the game may be paused).
    eng::Ref<eng::GameObject> top_;
    float topSeconds_ = 0;
    // How long the tutorial's panel on screen has waited for its tap.
    float panelSeconds_ = 0;
    int menuRuns_ = 0;
    int nextMap_ = 0;
    int revivesOffered_ = 0;
    int resultsShown_ = 0;
    // The revive offer or result window last answered, and which of its two ways was chosen:
    // declined (else waited out), to the menu (else restart).
    eng::Ref<eng::GameObject> answered_;
    bool otherWay_ = false;
    // The menu (one object per visit) each progression window was last opened from.
    eng::Ref<eng::GameObject> missionsOpenedFrom_;
    eng::Ref<eng::GameObject> achievementsOpenedFrom_;
    int progressionVisits_ = 0;
    // The shop visit under way and what the bot has done in it.
    int shopOpenedAtRun_ = -1;
    eng::Ref<eng::GameObject> shopVisit_;
    struct ShopSteps {
        bool previewed = false;
        bool triedOut = false;
        bool bought = false;
        // The entry just bought, to be equipped.
        eng::Ref<eng::Button> equip;
    } shopSteps_;
};

}  // namespace vs
