/*
 * Gives an opponent a name and flag, then keeps its tag placed: over the head while the runner is
 * in view, or at the left or right edge with the distance when it is not. Init fills both views
 * once; LateUpdate works out the opponent's place by x and calls ShowOnScreen or ShowIndicator,
 * which switch the views through Show. Without an opponent, player or camera both views are
 * hidden. NameTagStack afterwards moves the tags apart, using the place and isVisible left here.
 */
#include "game/hud/role_info.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/check.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_match.h"
#include "game/ai/ai_physx.h"
#include "game/flow/game_manager.h"
#include "game/hud/game_ui.h"
#include "game/hud/hud_numbers.h"
#include "game/progress/localization.h"
#include "game/swing/camera_control.h"
#include "game/ui/username.h"

namespace vs {
namespace {

constexpr float kHeadLift = 0.15f;
// Further opponents beyond this many are left out of the ranking.
constexpr std::size_t kMaxRanked = 8;

struct Country {
    RoleInfo::SpriteRef flag;
    std::span<const char* const> names;
    // The Chinese nicknames have English rows; given names stay as they are.
    bool translated = false;
};

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// Place 1 is the farthest right. With x = 30, the player at 40 and opponents at 50 and 10, two are
// ahead, so the place is 3. Equal x does not count as ahead, so ties share a place.
int RoleInfo::Rank(float x, float playerX, std::span<const float> opponentsX) {
    int ahead = playerX > x ? 1 : 0;
    for (float other : opponentsX) ahead += other > x ? 1 : 0;
    return 1 + ahead;
}

void RoleInfo::Start() {
    hud_ = gameObject().GetComponentInParent<GameUI>();
}

// Walks the list once from start, wrapping round: with three names and start 2 it tries 2, 0, 1.
// When all are taken it repeats the one at start, and an empty list gives an empty string, not
// null.
const char* RoleInfo::UnusedName(std::span<const char* const> names, std::size_t start,
                                 std::span<const char* const> taken) {
    if (names.empty()) return "";
    for (std::size_t step = 0; step < names.size(); ++step) {
        const char* name = names[(start + step) % names.size()];
        const auto same = [name](const char* other) { return other && std::string_view(other) == name; };
        if (std::none_of(taken.begin(), taken.end(), same)) return name;
    }
    return names[start % names.size()];
}

// Most opponents are Chinese; a quarter speak English; the rest one each of four countries. Both
// views show the same identity, and no two opponents of a match share a name.
void RoleInfo::Init(const eng::Ref<AIControl>& opponent, std::span<const char* const> takenNames) {
    player = opponent;
    eng::Random* random = scene().Service<eng::Random>();
    if (!VS_CHECK(random)) return;
    // The upper bound is exclusive, as the index draws below also need. Of 20 values, 0 to 10 stay
    // Chinese, 11 to 15 are English, and 16 to 19 are one country each.
    const int r = random->Range(0, 20);
    Country country{china, Username::chineseName(), true};
    if (r >= 11 && r <= 15) country = {nullptr, Username::englishName()};
    if (r == 16) country = {japan, Username::japaneseName()};
    if (r == 17) country = {russia, Username::russianName()};
    if (r == 18) country = {korea, Username::koreanName()};
    if (r == 19) country = {france, Username::frenchName()};
    SpriteRef flag = country.flag;
    // English speakers arrive here with a null flag and get a random one from their list; an empty
    // list must be skipped, as there is no index to draw.
    if (!flag && !english.empty()) flag = english[static_cast<std::size_t>(random->Range(0, static_cast<int>(english.size())))];
    const std::size_t start = country.names.empty() ? 0 : static_cast<std::size_t>(random->Range(0, static_cast<int>(country.names.size())));
    name_ = UnusedName(country.names, start, takenNames);
    // Only the shown text is translated; name_ keeps the entry from the list, the form UnusedName
    // compares.
    const std::string shown = country.translated ? Translate(name_) : name_;
    for (eng::Image* icon : {visibleCountryIcon.get(), invisibleCountryIcon.get()}) {
        if (icon) icon->sprite = flag;
    }
    for (eng::Text* text : {visibleCountryText.get(), invisibleCountryText.get()}) {
        if (text) text->SetText(shown);
    }
}

void RoleInfo::LateUpdate() {
    const GameManager* gm = GameManager::existing();
    const AIControl* opponent = player.get();
    const CameraControl* camera = scene().Part<CameraControl>();
    const eng::Transform* playerTrans = gm ? gm->playerTrans().get() : nullptr;
    if (!opponent || !camera || !playerTrans || !camera->mainCamera()) {
        Show(false, false);
        return;
    }
    const eng::Vec3 p = opponent->transform().position();
    std::array<float, kMaxRanked> others{};
    std::size_t count = 0;
    for (const eng::Ref<AIControl>& other : MatchOpponents(scene())) {
        const AIControl* o = other.get();
        if (o && o != opponent && count < others.size()) others[count++] = o->transform().position().x;
    }
    const float playerX = playerTrans->position().x;
    const int rank = Rank(p.x, playerX, std::span<const float>(others.data(), count));
    // Stored before the returns below, so the place is current even when the tag is hidden.
    rank_ = rank;
    if (p.x >= camera->viewLeft() && p.x <= camera->viewRight()) {
        // In the view's width but above or below it, neither view fits: the indicator only marks
        // left and right.
        if (p.y > camera->viewTop() || p.y < camera->viewBottom()) {
            Show(false, false);
            return;
        }
        const AIPhysx* body = opponent->physx.get();
        const eng::Transform* head = body ? body->headTrans.get() : nullptr;
        eng::Vec3 tagAt = p + eng::Vec3{0, 1.2f, 0};
        if (head) {
            const eng::Vec3 h = head->position();
            // The lift follows the line from the body's position to the head, so for a runner
            // leaning sideways the tag's anchor shifts sideways too. Without a head the anchor is
            // 1.2 above the position.
            const eng::Vec2 up = (h - p).xy().Normalized();
            tagAt = h + eng::Vec3{up * kHeadLift, 0};
        }
        ShowOnScreen(camera->mainCamera()->WorldToScreenPoint(tagAt).xy(), rank);
        return;
    }
    const bool ahead = p.x > camera->viewRight();
    // Height within the view, 0 at the bottom and 1 at the top: a bottom of 0, a height of 10 and
    // y = 7.5 give 0.75. A view without height gives the middle instead of dividing by zero.
    const float fraction = camera->viewHeigth() > 0 ? (p.y - camera->viewBottom()) / camera->viewHeigth() : 0.5f;
    // A camera following an opponent may leave the player on the far side: the gap is unsigned.
    ShowIndicator(ahead, std::fabs(p.x - playerX), std::clamp(fraction, 0.0f, 1.0f), rank);
}

// Both may be false, which hides the tag. SetActive is called only on a change, since this runs
// every frame.
void RoleInfo::Show(bool onScreen, bool offScreen) {
    isVisible = onScreen;
    if (eng::RectTransform* tag = visible.get(); tag && tag->gameObject().activeSelf() != onScreen) {
        tag->gameObject().SetActive(onScreen);
    }
    if (eng::RectTransform* tag = invisible.get(); tag && tag->gameObject().activeSelf() != offScreen) {
        tag->gameObject().SetActive(offScreen);
    }
}

// The tag stays upright over the head: tilted with a swinging head, three tags were unreadable.
void RoleInfo::ShowOnScreen(eng::Vec2 screen, int rank) {
    Show(true, false);
    const GameUI* hud = hud_.get();
    const CameraControl* cameraControl = scene().Part<CameraControl>();
    const eng::Camera* camera = cameraControl ? cameraControl->mainCamera() : nullptr;
    eng::RectTransform* tag = visible.get();
    if (!hud || !camera || !tag) return;
    const eng::Vec2 size = hud->size();
    const eng::Vec2 pixels = camera->screenSize();
    // Screen pixels become HUD units by proportion: x = 960 on a 1920-pixel screen is 640 in a HUD
    // 1280 wide.
    tag->SetAnchoredPosition({screen.x / pixels.x * size.x, screen.y / pixels.y * size.y});
    char buffer[32];
    SetTextIfChanged(visibleTopText.get(), NumberText(rank, buffer));
}

void RoleInfo::ShowIndicator(bool ahead, float gap, float heightFraction, int rank) {
    Show(false, true);
    const GameUI* hud = hud_.get();
    eng::RectTransform* tag = invisible.get();
    if (!hud || !tag) return;
    const eng::Vec2 size = hud->size();
    const float s = tag->rect().height;
    const float r = static_cast<float>(rank);
    const float band = size.y - TopReserve - BottomReserve;
    // Stacked by place: the one ahead keeps its slot above the next.
    const float slot = std::max(0.0f, ahead ? r - 1 : r - 2);
    // Each slot trims one tag height from both ends of the range. With s = 40, band = 400 and slot
    // 1 it runs from 40 to 320, so a fraction of 0.25 gives 110 above BottomReserve. Ahead, place
    // 2 has slot 1; behind, place 2 has slot 0, and the max keeps place 1 from going negative.
    const float y = BottomReserve + Lerp(s * slot, band - s * (slot + 1), heightFraction);
    tag->SetAnchoredPosition({ahead ? size.x - AheadMargin : BehindX, y});
    if (eng::RectTransform* arrow = triangle.get()) {
        arrow->SetAnchoredPosition({ahead ? AheadArrowX : -AheadArrowX, 0});
        arrow->transform().SetLocalRotation(ahead ? 0 : 180);
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f M", static_cast<double>(gap));
    SetTextIfChanged(distanceText.get(), buffer);
    // NumberText overwrites the buffer, so the distance has to be set first.
    SetTextIfChanged(invisibleTopText.get(), NumberText(rank, buffer));
}

}  // namespace vs
