/*
 * Connects animation to the engine's two loading paths: templates, which build Animator components
 * from JSON fields, and Resources, which turns JSON documents into clips and controllers. An
 * Animator field names a controller by path; loading that controller requests its clips from the
 * same Resources, where the clip loader registered here answers.
 */
#include "engine/anim/anim_module.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/resources/builtin_loaders.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"

namespace eng {
namespace {

void LoadAnimator(Animator& animator, const nlohmann::json& fields, TemplateContext& context) {
    std::string controllerPath;
    // If no controller path is read, SetController is not called, but speed and culling mode are
    // still read.
    if (ReadString(fields, "controller", controllerPath, context)) {
        animator.SetController(context.resources().Load<AnimatorController>(controllerPath));
    }
    ReadFloat(fields, "speed", animator.speed, context);
    // A new culling mode needs a row here before templates can name it.
    static constexpr std::pair<std::string_view, AnimatorCullingMode> kCullingModes[] = {
        {"AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate},
        {"CullUpdateTransforms", AnimatorCullingMode::CullUpdateTransforms}};
    ReadEnum(fields, "cullingMode", animator.cullingMode, kCullingModes, context);
}

}  // namespace

void RegisterAnimComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator", LoadAnimator);
}

void RegisterAnimLoaders(Resources& resources) {
    resources.RegisterLoader<AnimationClip>([](Resources& r, std::string_view path) -> std::shared_ptr<AnimationClip> {
        std::optional<nlohmann::json> document = LoadJsonFile(r, path, "AnimationClip");
        return document ? AnimationClip::FromJson(*document, std::string(path)) : nullptr;
    });
    resources.RegisterLoader<AnimatorController>(
        [](Resources& r, std::string_view path) -> std::shared_ptr<AnimatorController> {
            std::optional<nlohmann::json> document = LoadJsonFile(r, path, "AnimatorController");
            if (!document) return nullptr;
            // The callback holds r by reference, so it may be called only while that Resources
            // object lives. Clips are handed over as const, so the controller can't change them.
            return AnimatorController::FromJson(*document, std::string(path), [&r](std::string_view clip) {
                return std::shared_ptr<const AnimationClip>(r.Load<AnimationClip>(clip));
            });
        });
}

}  // namespace eng
