/*
 * Runs a teaching overlay: the taught control moves under the overlay's background, a hand bobs
 * beside it, and a click ends the lesson. Create only makes the overlay; one of the two Show
 * methods then starts a guide. TakeTarget records the control's parent, position and sibling
 * index, and ReturnTarget restores them when the guide ends. The main menu guide ends on the
 * taught button's own click, the snail guide on a click of the background, with the run paused
 * until then.
 */
#include "game/ui/menu/guide_display_ui.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_manager.h"
#include "game/flow/window_names.h"
#include "game/ui/ui_manager.h"

namespace vs {
namespace {
constexpr float kBobPixels = 14;
constexpr float kBobSpeed = 6;  // radians per second
}  // namespace

// Returns null, with a warning in the log, when the resources, the template or its GuideDisplayUI
// component cannot be had, so the result needs a check before a guide is shown.
GuideDisplayUI* GuideDisplayUI::Create(eng::Transform& parent) {
    eng::Scene& scene = parent.gameObject().scene();
    eng::Resources* resources = scene.Service<eng::Resources>();
    const std::string path = UIManager::TemplatePath(WindowName::GuideDisplayUI);
    auto layout = resources ? resources->Load<eng::Template>(path) : nullptr;
    eng::GameObject* made = layout ? eng::Instantiate(scene, *layout, &parent) : nullptr;
    GuideDisplayUI* overlay = made ? made->GetComponent<GuideDisplayUI>() : nullptr;
    if (!overlay) eng::Log::Warning("没有指引面板: " + path);
    return overlay;
}

namespace {

// Where a UI element rests relative to an ancestor: the windows' pop-in scales their parts for a
// moment, so the placement is read from the local positions alone.
eng::Vec2 RestingPositionIn(const eng::Transform& element, const eng::Transform& ancestor) {
    eng::Vec2 at{};
    // Adds local positions from the element up to the ancestor, whose own is left out: a button at
    // (30, 10) in a panel at (100, 0) rests at (130, 10).
    for (const eng::Transform* t = &element; t && t != &ancestor; t = t->parent()) at = at + t->localPosition().xy();
    return at;
}

std::size_t IndexInParent(const eng::Transform& element) {
    const eng::Transform* parent = element.parent();
    if (!parent) return 0;
    const auto& siblings = parent->children();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] == &element) return i;
    }
    return 0;
}

// Climbs to the ancestor just below the topmost object; an element without a parent is its own
// root.
const eng::Transform& WindowRoot(const eng::Transform& element) {
    const eng::Transform* t = &element;
    while (t->parent() && t->parent()->parent()) t = t->parent();
    return *t;
}

}  // namespace

void GuideDisplayUI::TakeTarget(eng::RectTransform& taught) {
    eng::Button* background = backgeoundButton.get();
    if (!background) return;
    eng::Transform& moved = taught.transform();
    const eng::Transform& root = WindowRoot(moved);
    // Measured before the move, while the control still hangs in its window. A control resting at
    // (200, -50) over a background at (20, 0) gets (180, -50) as its local position there.
    const eng::Vec2 resting = RestingPositionIn(moved, root) - RestingPositionIn(background->transform(), root);
    target = &taught;
    originalParent = moved.parent();
    originalPosition_ = moved.localPosition();
    originalIndex_ = IndexInParent(moved);
    moved.SetParent(&background->transform(), false);
    // The control may be caught in the middle of its window's pop-in, so it is set to full size.
    moved.SetLocalScale({1, 1, 1});
    moved.SetLocalPosition({resting.x, resting.y, originalPosition_.z});
}

void GuideDisplayUI::ReturnTarget() {
    eng::RectTransform* taught = target.get();
    eng::Transform* parent = originalParent.get();
    // If the control or its old parent has been destroyed meanwhile, there is nothing to put back.
    if (taught && parent) {
        taught->transform().SetParent(parent, false);
        // The index counts among the old parent's children, so it can only be set once the control
        // is back under that parent.
        taught->transform().SetSiblingIndex(originalIndex_);
        taught->transform().SetLocalPosition(originalPosition_);
    }
    target.Reset();
}

void GuideDisplayUI::PointAt(const eng::RectTransform& taught) {
    eng::RectTransform* hand = handle.get();
    if (!hand) return;
    hand->gameObject().SetActive(true);
    // The finger tip rests on the lower right of the control (a card's go button).
    const eng::Transform& root = WindowRoot(hand->transform());
    const eng::Vec2 centre = RestingPositionIn(taught.transform(), root) - RestingPositionIn(*hand->transform().parent(), root);
    const eng::Rect rect = taught.rect();
    // For a 200 by 100 control centred on its origin, the rect starts at (-100, -50) and the tip
    // lands at (44, -38) from the centre.
    const eng::Vec2 tip = centre + eng::Vec2{rect.x + rect.width * 0.72f, rect.y + rect.height * 0.12f};
    hand->transform().SetLocalPosition({tip.x, tip.y, hand->transform().localPosition().z});
    // Update bobs the hand about this height, so it is read only after the hand has been placed.
    handleRestY_ = hand->anchoredPosition().y;
    // As the last child, the hand follows its siblings, which may include the control TakeTarget
    // has just moved; PointAt therefore comes after it.
    if (const eng::Transform* parent = hand->transform().parent()) hand->transform().SetSiblingIndex(parent->childCount() - 1);
}

void GuideDisplayUI::ShowMainMenuGuide(eng::RectTransform& taught, eng::Button& taughtButton) {
    button = &taughtButton;
    TakeTarget(taught);
    clicked_ = taughtButton.onClick.Listen([this] { EndMainMenuGuide(); });
    if (eng::GameObject* prompt = mainMenuPrompt.get()) prompt->SetActive(true);
    PointAt(taught);
}

void GuideDisplayUI::EndMainMenuGuide() {
    clicked_.Reset();
    // Must come before the overlay is destroyed: the control is still a child of the background
    // and would go with it.
    ReturnTarget();
    scene().Destroy(&gameObject());
}

void GuideDisplayUI::ShowSnailGuide(eng::RectTransform& taught) {
    if (GameManager* gm = GameManager::existing()) gm->SetPause(true);
    TakeTarget(taught);
    if (eng::Button* background = backgeoundButton.get()) {
        clicked_ = background->onClick.Listen([this] { EndSnailGuide(); });
    }
    if (eng::GameObject* prompt = snailPrompt.get()) prompt->SetActive(true);
    // Every tap, the taught button's included, lands on the background and only closes the overlay.
    if (auto* graphic = taught.gameObject().GetComponent<eng::Graphic>()) {
        graphic->raycastTarget = false;
        // Remembered so that EndSnailGuide turns raycasts back on only for a graphic this guide
        // turned off.
        silencedGraphic_ = graphic;
    }
    PointAt(taught);
}

void GuideDisplayUI::EndSnailGuide() {
    clicked_.Reset();
    if (eng::Graphic* graphic = silencedGraphic_.get()) graphic->raycastTarget = true;
    silencedGraphic_.Reset();
    ReturnTarget();
    if (GameManager* gm = GameManager::existing()) gm->SetPause(false);
    scene().Destroy(&gameObject());
}

void GuideDisplayUI::Update() {
    eng::RectTransform* hand = handle.get();
    if (!hand || !hand->gameObject().activeSelf()) return;
    // The game may stand paused under the overlay: the hand keeps real time.
    bob_ = std::fmod(bob_ + kBobSpeed * scene().time().unscaledDeltaTime(), 6.2831853f);
    const eng::Vec2 at = hand->anchoredPosition();
    // Worked out from the resting height rather than the current one, so the swing of 14 pixels
    // either way cannot drift; one swing takes about 1.05 seconds (6.283 / 6).
    hand->SetAnchoredPosition({at.x, handleRestY_ + kBobPixels * std::sin(bob_)});
}

void GuideDisplayUI::OnDestroy() {
    // Torn down with its window, the taught control with it: only the subscription is left to drop.
    clicked_.Reset();
}

}  // namespace vs
