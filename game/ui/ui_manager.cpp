/*
 * Opens, stacks and closes windows built from named templates. Showing one goes from a cached
 * check that the template exists, through loading, to Build, which fits the canvas and adds the
 * fading component; ShowUI then pushes the window, and ShowTipUI does not. Closing takes windows
 * off the stack before Dismiss tells them and starts their fade. The stack holds references that
 * may have gone null, so its readers skip those.
 */
#include "game/ui/ui_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/ui/canvas.h"
#include "game/flow/game_manager.h"
#include "game/ui/ui_base.h"
#include "game/ui/ui_match_element.h"
#include "game/ui/match_rate.h"
#include "game/ui/window_motion.h"

namespace vs {
namespace {

// Accepts null because top() returns null when no window is open.
void SetRaycaster(eng::GameObject* window, bool enabled) {
    if (!window) return;
    if (auto* canvas = window->GetComponent<eng::Canvas>()) canvas->raycasterEnabled = enabled;
}

}  // namespace

UIManager* UIManager::existing() { return eng::Scene::ActivePart<UIManager>(); }

void UIManager::Awake() {
    scene().Claim<UIManager>(*this);
    if (const auto* renderer = scene().Service<eng::Renderer>()) {
        const eng::Vec2 screen = renderer->logicalSize();
        // A screen height of zero would divide by zero, so the 16:9 default stays. The match rate
        // below depends on this value and must follow it.
        if (screen.y > 0) aspect = screen.x / screen.y;
    }
    matchRate = MatchRateFor(aspect);
    scene().Register<WindowPort>(*this);
}

std::string UIManager::TemplatePath(std::string_view name) { return std::string(WindowsPath).append(name); }

// Both answers are kept, so a template added after a "no" is not noticed by this manager. Without
// the resource service nothing is stored, and the next call asks again.
bool UIManager::HasWindow(std::string_view name) const {
    if (const auto known = windowExists_.find(name); known != windowExists_.end()) return known->second;
    const auto* resources = scene().Service<eng::Resources>();
    if (!resources) return false;
    const bool exists = !resources->Find(TemplatePath(name), {".json"}).empty();
    windowExists_.emplace(name, exists);
    return exists;
}

std::shared_ptr<eng::Template> UIManager::LoadWindow(std::string_view name) const {
    auto* resources = scene().Service<eng::Resources>();
    if (!resources || !HasWindow(name)) {
        eng::Log::Warning("没有这个窗口: " + TemplatePath(name));
        return nullptr;
    }
    return resources->Load<eng::Template>(TemplatePath(name));
}

eng::GameObject& UIManager::Build(const eng::Template& window) {
    eng::GameObject& root = *eng::Instantiate(scene(), window, &transform());
    if (auto* canvas = root.GetComponent<eng::Canvas>()) {
        canvas->matchWidthOrHeight = WindowMatch(root.GetComponent<UIMatchElement>(), aspect, matchRate);
    } else {
        eng::Log::Warning("窗口的根没有画布, 无法适配屏幕和切换触摸: " + window.name());
    }
    // Dismiss looks for this component to fade the window out; without it the window would be
    // destroyed at once.
    root.AddComponent<WindowMotion>();
    return root;
}

eng::GameObject* UIManager::ShowUI(std::string_view name) {
    // Loading comes before the stack is touched, so an unknown name leaves the current window on
    // top and still taking touches.
    const auto window = LoadWindow(name);
    if (!window) return nullptr;
    // The covered window stops taking touches until it is on top again.
    SetRaycaster(top(), false);
    eng::GameObject& shown = Build(*window);
    stack_.emplace_back(shown);
    return &shown;
}

// A tip is not pushed, so the top window keeps its touches, and neither CloseUI nor CloseAll
// removes the tip: that is left to the caller. The order is added to, not replaced, so a tip with
// order 5 ends at 105 and tips keep their order among themselves.
eng::GameObject* UIManager::ShowTipUI(std::string_view name) {
    const auto window = LoadWindow(name);
    if (!window) return nullptr;
    eng::GameObject& tip = Build(*window);
    if (auto* canvas = tip.GetComponent<eng::Canvas>()) canvas->sortingOrder += kTipSortingOrder;
    return &tip;
}

void UIManager::CloseUI() {
    if (stack_.empty()) return;
    eng::GameObject* closing = stack_.back().get();
    // Popped before Dismiss, so an OnClose that asks for the top already gets the window below. A
    // reference that has gone null is popped too, with nothing to dismiss.
    stack_.pop_back();
    if (closing) Dismiss(*closing);
    SetRaycaster(top(), true);
    ReleaseUnusedResources();
}

void UIManager::CloseAll() {
    // Every window is off the stack before the first one hears of its closing.
    std::vector<eng::Ref<eng::GameObject>> closing;
    // The swap leaves the member empty, so a window opened from some OnClose joins a fresh stack
    // and is not closed by this loop. Closing runs from the top down.
    closing.swap(stack_);
    for (auto it = closing.rbegin(); it != closing.rend(); ++it) {
        if (eng::GameObject* window = it->get()) Dismiss(*window);
    }
    ReleaseUnusedResources();
}

eng::GameObject* UIManager::CloseAndShow(std::string_view name) {
    CloseUI();
    return ShowUI(name);
}

eng::GameObject* UIManager::CloseAllAndShow(std::string_view name) {
    CloseAll();
    return ShowUI(name);
}

std::vector<eng::GameObject*> UIManager::stack() const {
    std::vector<eng::GameObject*> open;
    for (const auto& window : stack_) {
        if (eng::GameObject* w = window.get()) open.push_back(w);
    }
    return open;
}

// Searches down from the end: with windows A and B stacked and B already destroyed, the result is
// A.
eng::GameObject* UIManager::top() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (eng::GameObject* w = it->get()) return w;
    }
    return nullptr;
}

eng::Vec2 UIManager::WorldToScrenePoint(eng::Vec3 world) const {
    const eng::Camera* camera = uiCamera.get();
    if (!camera) camera = eng::Camera::Main(scene());
    return camera ? camera->WorldToScreenPoint(world).xy() : eng::Vec2{};
}

// OnClose runs before the fade or the destruction starts, while the window's parts can still be
// used. Windows without a UIBase are dismissed the same way, just not told.
void UIManager::Dismiss(eng::GameObject& window) {
    if (auto* base = window.GetComponent<UIBase>()) base->OnClose();
    if (auto* motion = window.GetComponent<WindowMotion>()) {
        motion->FadeOutAndDestroy();
    } else {
        window.scene().Destroy(&window);
    }
}

void UIManager::ReleaseUnusedResources() const {
    if (auto* resources = scene().Service<eng::Resources>()) resources->UnloadUnusedAssets();
}

}  // namespace vs
