// An animator that culls keeps its clock out of view and poses again once any renderer below it
// is seen; one whose renderers are all off keeps animating, since only its clip can turn them on.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "tests/render/render_test_support.h"

namespace eng {
namespace {

class AnimatorCullingTest : public render_test::HeadlessRenderTest {
protected:
    // An object at x with an animated child "Art" carrying a one-unit square; the view is x in [-2, 2].
    Animator& MakeAnimated(float x, AnimatorCullingMode mode, const char* clipJson, bool artActive = true) {
        clips_.push_back(AnimationClip::FromJson(nlohmann::json::parse(clipJson), "Clip"));
        auto controller = AnimatorController::FromJson(
            nlohmann::json::parse(R"({"defaultState": "Play", "states": [{"name": "Play", "clip": "Clip"}]})"),
            "Controller", [this](std::string_view) { return clips_.back(); });
        GameObject& root = scene.CreateObject("Animated");
        root.transform().SetPosition({x, 0, 0});
        art = &scene.CreateObject("Art", &root.transform());
        art->AddComponent<SpriteRenderer>().SetSprite(
            std::make_shared<Sprite>(render_test::SolidTexture(renderer, {1, 0, 0, 1}), 8.0f));
        art->SetActive(artActive);
        Animator& animator = root.AddComponent<Animator>();
        animator.cullingMode = mode;
        animator.SetController(std::move(controller));
        return animator;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame(false);
    }

    static constexpr const char* kTurn = R"({"loop": true, "length": 2, "tracks": [{"path": "Art",
        "property": "localRotation", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 120}]}]})";
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    GameObject* art = nullptr;
};

TEST_F(AnimatorCullingTest, OutOfViewOnlyACullingAnimatorHoldsItsPose) {
    struct Case {
        const char* what;
        float x;
        AnimatorCullingMode mode;
        bool posed;
    };
    const Case cases[] = {
        {"culling, in view", 0, AnimatorCullingMode::CullUpdateTransforms, true},
        {"culling, out of view", 10, AnimatorCullingMode::CullUpdateTransforms, false},
        {"always animating, out of view", 10, AnimatorCullingMode::AlwaysAnimate, true},
    };
    for (const Case& c : cases) {
        MakeAnimated(c.x, c.mode, kTurn);
        Frames(30);
        EXPECT_EQ(art->transform().localRotation() != 0, c.posed) << c.what;
        scene.Destroy(&art->transform().parent()->gameObject());
        Frames(1);
    }
}

TEST_F(AnimatorCullingTest, ComingIntoViewPosesAtTheClockItKeptMeanwhile) {
    Animator& animator = MakeAnimated(10, AnimatorCullingMode::CullUpdateTransforms, kTurn);
    Frames(60);
    EXPECT_EQ(art->transform().localRotation(), 0);
    animator.transform().SetPosition({0, 0, 0});
    Frames(2);  // seen in the first frame's drawing, posed in the next
    EXPECT_NEAR(art->transform().localRotation(), 62.0f, 0.01f);
}

TEST_F(AnimatorCullingTest, RenderersThatAreAllOffDoNotStopTheClipThatTurnsThemOn) {
    MakeAnimated(0, AnimatorCullingMode::CullUpdateTransforms, R"({"length": 1, "tracks": [{"path": "Art",
        "property": "active", "interpolation": "step", "keys": [{"time": 0, "value": false},
        {"time": 0.5, "value": true}]}]})", false);
    Frames(40);
    EXPECT_TRUE(art->activeSelf());
}

}  // namespace
}  // namespace eng
