#pragma once
// The name tag of a match opponent: a flag, a name and its current place, shown over its head
// while it is in view, and as an indicator at the screen's edge pointing towards it, with the
// distance, while it is ahead of or behind the view. Indicators stack by place.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/flow/frame_order.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace eng

namespace vs {

class AIControl;
class GameUI;

class RoleInfo : public eng::Behaviour {
public:
    using SpriteRef = std::shared_ptr<const eng::Sprite>;
    static constexpr float AheadArrowX = 180;
    static constexpr float AheadMargin = 350;
    static constexpr float BehindX = 50;
    // The band the indicators spread over by height, between the HUD's top row of buttons and its
    // bottom row of meters; the name tag stack then moves them off whatever they would cover.
    static constexpr float TopReserve = 190;
    static constexpr float BottomReserve = 190;

    SpriteRef china, japan, russia, korea, france;
    std::vector<SpriteRef> english;
    eng::Ref<eng::RectTransform> visible;
    eng::Ref<eng::Image> visibleCountryIcon;
    eng::Ref<eng::Text> visibleCountryText;
    eng::Ref<eng::Text> visibleTopText;
    eng::Ref<eng::RectTransform> invisible;
    eng::Ref<eng::RectTransform> triangle;
    eng::Ref<eng::Image> invisibleCountryIcon;
    eng::Ref<eng::Text> invisibleCountryText;
    eng::Ref<eng::Text> distanceText;
    eng::Ref<eng::Text> invisibleTopText;
    bool isVisible = false;
    eng::Ref<AIControl> player;

    // The place of a runner at x among the player at playerX and the opponents: 1 + those ahead.
    static int Rank(float x, float playerX, std::span<const float> opponentsX);

    // The name at start among names, or the first after it (wrapping) that none of taken is; the
    // one at start when every name is taken.
    static const char* UnusedName(std::span<const char* const> names, std::size_t start,
                                  std::span<const char* const> taken);

    // Draws the opponent's country and a name that none of takenNames is.
    void Init(const eng::Ref<AIControl>& opponent, std::span<const char* const> takenNames);
    // The name drawn (untranslated).
    const char* name() const { return name_; }
    // The place last shown.
    int rank() const { return rank_; }

    int ExecutionOrder() const override { return Order(FrameOrder::RoleInfo); }
    void Start() override;
    void LateUpdate() override;

private:
    void ShowOnScreen(eng::Vec2 screen, int rank);
    void ShowIndicator(bool ahead, float gap, float heightFraction, int rank);
    void Show(bool onScreen, bool offScreen);

    eng::Ref<GameUI> hud_;
    const char* name_ = "";
    int rank_ = 0;
};

}  // namespace vs
