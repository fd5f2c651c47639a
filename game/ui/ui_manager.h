#pragma once
// The window stack: windows are built by name from the templates under "UI/Windows/" and placed
// under the manager's object. Only the top window of the stack takes touches; tips float above
// the stack without joining it. Every window is fitted to the screen's shape as it opens.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/resources/string_hash.h"
#include "game/flow/ports.h"

namespace eng {
class Camera;
class GameObject;
class Template;
}  // namespace eng

namespace vs {

class UIManager : public eng::Behaviour, public WindowPort {
public:
    static constexpr std::string_view WindowsPath = "UI/Windows/";
    // The resource path of a window's template.
    static std::string TemplatePath(std::string_view name);
    // Tips draw over every stacked window, whatever their own canvas order.
    static constexpr int kTipSortingOrder = 100;

    // The window stack of the active scene, if it has one; never creates it.
    static UIManager* existing();

    // Screen width / height, and the default canvas fit for it; measured on creation.
    float aspect = 16.0f / 9;
    float matchRate = 1;
    // The camera whose view WorldToScrenePoint maps; the main camera when not set.
    eng::Ref<eng::Camera> uiCamera;

    // Each returns the new window, or null and one log line when the name has no template. A
    // window that cannot be shown covers nothing (CloseAndShow and CloseAllAndShow still close).
    eng::GameObject* ShowUI(std::string_view name) override;
    eng::GameObject* CloseAndShow(std::string_view name);
    eng::GameObject* CloseAllAndShow(std::string_view name) override;
    eng::GameObject* ShowTipUI(std::string_view name);
    void CloseUI();
    void CloseAll();
    bool HasWindow(std::string_view name) const override;

    // Top last; windows destroyed behind the manager's back are skipped.
    std::vector<eng::GameObject*> stack() const;
    eng::GameObject* top() const;

    // The screen pixel where the camera shows the world point.
    eng::Vec2 WorldToScrenePoint(eng::Vec3 world) const;

    void Awake() override;

private:
    std::shared_ptr<eng::Template> LoadWindow(std::string_view name) const;
    eng::GameObject& Build(const eng::Template& window);
    // Takes a window off the screen: it fades out and is destroyed.
    static void Dismiss(eng::GameObject& window);
    void ReleaseUnusedResources() const;

    std::vector<eng::Ref<eng::GameObject>> stack_;
    // The game asks every frame (is the tutorial's window there?): the folder is read once a name.
    mutable eng::StringMap<bool> windowExists_;
};

}  // namespace vs
