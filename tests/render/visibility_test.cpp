// Visibility hooks: renderers that stopped changing are looked at only near the cameras, so these
// cases let every renderer settle first and then change one thing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "tests/render/render_test_support.h"

namespace eng {
namespace {

using render_test::HeadlessRenderTest;
using render_test::SolidTexture;

// Longer than the index waits before it files a renderer that stopped changing.
constexpr int kSettleFrames = 40;

// Appends "<name>+" / "<name>-" to a log that outlives the object.
class VisibilityLog : public Behaviour {
public:
    // Not owned. AddSquare sets it right after adding the component, before any frame runs,
    // because the hooks write through it without a null check.
    std::string* log = nullptr;
    void OnBecameVisible() override { *log += gameObject().name() + "+ "; }
    void OnBecameInvisible() override { *log += gameObject().name() + "- "; }
};

// All squares of a test share the one log below, so its text holds the order in which hooks ran
// across objects as well as which of them ran.
class VisibilityTest : public HeadlessRenderTest {
protected:
    // A one-unit square; the main camera sees x in [-2, 2] and y in [-1, 1].
    SpriteRenderer& AddSquare(std::string name, Vec3 position, Transform* parent = nullptr) {
        GameObject& object = scene.CreateObject(std::move(name), parent);
        object.transform().SetPosition(position);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(Square(1));
        object.AddComponent<VisibilityLog>().log = &log;
        return sprite;
    }
    // The second argument falls as the size grows: Square(1) passes 8 and Square(4) passes 2,
    // which makes the same texture four times as wide and high.
    std::shared_ptr<Sprite> Square(float units) {
        return std::make_shared<Sprite>(SolidTexture(renderer, {1, 0, 0, 1}), 8.0f / units);
    }
    Camera& AddCamera(Vec2 at) {
        GameObject& object = scene.CreateObject("second camera");
        object.transform().SetPosition({at.x, at.y, -10});
        Camera& second = object.AddComponent<Camera>();
        // Half the visible height, so this camera sees one unit above and one unit below its
        // position.
        second.orthographicSize = 1;
        second.depth = 1;
        return second;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame(false);
    }
    // Settles the scene, clears the log, applies the change and runs one frame.
    template <class Change>
    std::string AfterSettling(Change change) {
        // A square that starts in view reports its "+" during these frames. Clearing the log only
        // afterwards drops that entry, so the returned text holds just what the change and the
        // single frame after it caused.
        Frames(kSettleFrames);
        log.clear();
        change();
        Frame(false);
        return log;
    }

    std::string log;
};

// Each case gets a fresh square and must leave the scene as it found it, since all of them share
// one fixture. An empty expected string is a claim too: no hook may run in that frame.
TEST_F(VisibilityTest, ASettledRendererReportsEveryWayItEntersOrLeavesTheView) {
    struct Case {
        const char* what;
        Vec3 start;
        std::function<void(SpriteRenderer&)> change;
        const char* expected;
    };
    // The numbers put each square just on one side of the edge. At x = 3 a one-unit square spans
    // 2.5 to 3.5 and misses the view, which ends at 2; four units wide, by sprite or by scale, it
    // spans 1 to 5 and overlaps. At y = 3 it spans 2.5 to 3.5, which a camera of half height 3
    // reaches.
    const Case cases[] = {
        {"moves into view by itself", {10, 0, 0},
         [](SpriteRenderer& s) { s.transform().SetPosition({1, 0, 0}); }, "a+ "},
        {"moves out of view", {0, 0, 0},
         [](SpriteRenderer& s) { s.transform().SetPosition({0, 5, 0}); }, "a- "},
        {"the camera moves onto it", {10, 0, 0},
         [this](SpriteRenderer&) { camera->transform().SetPosition({9, 0, -10}); }, "a+ "},
        {"the camera moves off it", {0, 0, 0},
         [this](SpriteRenderer&) { camera->transform().SetPosition({-9, 0, -10}); }, "a- "},
        {"the camera grows to reach it", {0, 3, 0},
         [this](SpriteRenderer&) { camera->orthographicSize = 3; }, "a+ "},
        {"reaches into view drawn sliced", {0, 3, 0},
         [](SpriteRenderer& s) {
             // Centred on y = 3 with a height of 6, the square spans 0 to 6 and so dips below the
             // top of the view at 1.
             s.SetSize({1, 6});
             s.SetDrawMode(SpriteDrawMode::Sliced);
         },
         "a+ "},
        {"a larger sprite reaches into view", {3, 0, 0},
         [this](SpriteRenderer& s) { s.SetSprite(Square(4)); }, "a+ "},
        {"its scale reaches into view", {3, 0, 0},
         [](SpriteRenderer& s) { s.transform().SetLocalScale({4, 1, 1}); }, "a+ "},
        {"disabled while visible", {0, 0, 0}, [](SpriteRenderer& s) { s.SetEnabled(false); }, "a- "},
        {"deactivated while visible: its behaviours are inactive too", {0, 0, 0},
         [](SpriteRenderer& s) { s.gameObject().SetActive(false); }, ""},
        {"destroyed while visible: no hook", {0, 0, 0},
         [this](SpriteRenderer& s) { scene.Destroy(&s.gameObject()); }, ""},
        {"its renderer destroyed while visible: no hook", {0, 0, 0},
         [this](SpriteRenderer& s) { scene.Destroy(&s); }, ""},
        {"a second camera looks at it", {10, 0, 0},
         [this](SpriteRenderer&) { AddCamera({10, 0}); }, "a+ "},
        {"its layer leaves the culling mask", {0, 0, 0},
         [this](SpriteRenderer&) { camera->cullingMask = ~(1 << 5); }, ""},
        {"moved to a culled layer", {0, 0, 0},
         [this](SpriteRenderer& s) {
             // Masking out layer 5 changes nothing for a square on another layer, as the case
             // before shows. It is the move to layer 5 that hides this one.
             camera->cullingMask = ~(1 << 5);
             s.gameObject().SetLayer(5);
         },
         "a- "},
    };
    for (const Case& c : cases) {
        SpriteRenderer& sprite = AddSquare("a", c.start);
        // Decided from the case's name: a new case that destroys the sprite or its object needs
        // the word "destroyed" in its text, or the cleanup below would use a reference to
        // something already gone.
        const bool destroys = std::string(c.what).find("destroyed") != std::string::npos;
        EXPECT_EQ(AfterSettling([&] { c.change(sprite); }), c.expected) << c.what;
        // Back to one main camera at the origin seeing every layer, and an empty scene.
        for (Camera* other : scene.Tracked<Camera>()) {
            if (other != camera) scene.Destroy(&other->gameObject());
        }
        camera->transform().SetPosition({0, 0, -10});
        camera->orthographicSize = 1;
        camera->cullingMask = Layers::kAllLayers;
        if (!destroys) scene.Destroy(&sprite.gameObject());
        // Lets the cleanup take effect before the next square is added. Hooks that run here do no
        // harm, because AfterSettling clears the log before the next change.
        Frame(false);
    }
}

// The steps build on each other: each starts from the flip, mode and size the previous one left,
// so they can't be reordered or run alone.
TEST_F(VisibilityTest, EachSpriteSetterCanMoveASettledSpriteAcrossTheEdge) {
    // Pivot at the bottom left, just above the view: flipping or resizing moves it.
    SpriteRenderer& sprite = AddSquare("a", {0, 1.5f, 0});
    // With its pivot at the bottom the sprite spans y from 1.5 to 2.5, above the view's top edge
    // at 1.
    sprite.SetSprite(std::make_shared<Sprite>(SolidTexture(renderer, {1, 0, 0, 1}), 8.0f, Vec2{0, 0}));
    // The flip mirrors around the pivot at 1.5, so the sprite now spans 0.5 to 1.5 and overlaps
    // the view.
    EXPECT_EQ(AfterSettling([&] { sprite.SetFlipY(true); }), "a+ ") << "mirrored down into view";
    EXPECT_EQ(AfterSettling([&] { sprite.SetDrawMode(SpriteDrawMode::Sliced); }), "") << "sliced at the same size";
    // Still flipped, it hangs only 0.2 below the pivot, from 1.5 down to 1.3, and no longer
    // reaches 1.
    EXPECT_EQ(AfterSettling([&] { sprite.SetSize({1, 0.2f}); }), "a- ") << "shrunk up out of view";
    EXPECT_EQ(AfterSettling([&] { sprite.SetFlipY(false); }), "");
    // Unflipped at full height it is back at 1.5 to 2.5. The horizontal flip moves it sideways
    // only, so it stays out of view.
    EXPECT_EQ(AfterSettling([&] { sprite.SetSize({1, 1}); sprite.SetFlipX(true); }), "");
}

TEST_F(VisibilityTest, AParentCarriesASettledChildIntoView) {
    GameObject& parent = scene.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    // The child is placed at its parent's own position, which leaves no offset between them.
    // Moving the parent to the origin therefore brings the child there without any call on the
    // child itself.
    AddSquare("child", {10, 0, 0}, &parent.transform());
    EXPECT_EQ(AfterSettling([&] { parent.transform().SetPosition({0, 0, 0}); }), "child+ ");
}

// A hook marks the change between seen by no camera and seen by at least one. The first move
// leaves one viewer and is silent, the second removes the last one, and disabling both cameras at
// once still gives a single "a- ".
TEST_F(VisibilityTest, SeveralCamerasCountAsOneView) {
    SpriteRenderer& sprite = AddSquare("a", {0, 0, 0});
    Camera& second = AddCamera({0, 0});
    EXPECT_EQ(AfterSettling([&] { camera->transform().SetPosition({20, 0, -10}); }), "")
        << "the second camera still sees it";
    EXPECT_EQ(AfterSettling([&] { second.transform().SetPosition({-20, 0, -10}); }), "a- ");
    EXPECT_EQ(AfterSettling([&] { sprite.transform().SetPosition({20, 0, 0}); }), "a+ ");
    EXPECT_EQ(AfterSettling([&] { second.SetEnabled(false); camera->SetEnabled(false); }), "a- ");
}

TEST_F(VisibilityTest, HooksRunInCreationOrder) {
    // All four squares share one position and come into view in the same frame, so position can't
    // settle the order of the hooks.
    for (const char* name : {"a", "b", "c", "d"}) AddSquare(name, {10, 0, 0});
    EXPECT_EQ(AfterSettling([&] { camera->transform().SetPosition({10, 0, -10}); }), "a+ b+ c+ d+ ");
}

// A long walk of random changes to many renderers and two cameras, against visibility worked out
// from scratch every frame: the hooks must follow it exactly.
TEST_F(VisibilityTest, ARandomWalkMatchesVisibilityWorkedOutFromScratch) {
    // A fixed seed, so a failing frame number can be reached again by running the test once more.
    std::mt19937 random(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 120; ++i) sprites.push_back(&AddSquare("s" + std::to_string(i), {uniform(-5, 60), uniform(-3, 3), 0}));
    Camera& second = AddCamera({30, 0});
    // A sprite not looked up before reads as false, meaning unseen, so those in view at frame 0
    // are expected to report "+".
    std::map<const SpriteRenderer*, bool> expected;

    // Tests the sprite against every enabled camera with no memory of earlier frames, so it can't
    // share a mistake with an index that skips settled renderers.
    auto seenFromScratch = [&](const SpriteRenderer& s) {
        if (!s.isActiveAndEnabled()) return false;
        for (const Camera* c : scene.Tracked<Camera>()) {
            if (c->isActiveAndEnabled() && c->CanSee(s.gameObject().layer()) && s.bounds().Overlaps(c->WorldRect())) {
                return true;
            }
        }
        return false;
    };
    for (int frame = 0; frame < 600; ++frame) {
        // At 0.1 units a frame the camera travels from 0 to 59.9, past nearly the whole range
        // where the sprites were scattered, while it sways up and down by at most 1.
        camera->transform().SetPosition({frame * 0.1f, std::sin(frame * 0.05f), -10});
        if (frame % 97 == 0) second.transform().SetPosition({uniform(0, 60), 0, -10});
        // Most renderers rest for long stretches; a few change each frame.
        for (int k = 0; k < 3; ++k) {
            // The same sprite can be drawn twice in one frame, so a change may be undone before
            // the frame runs. That must then cause no hook.
            SpriteRenderer& s = *sprites[random() % sprites.size()];
            switch (random() % 8) {
                case 0: s.transform().SetPosition({uniform(-5, 65), uniform(-3, 3), 0}); break;
                case 1: s.SetEnabled(!s.enabled()); break;
                case 2: s.SetSize({uniform(0.1f, 8), uniform(0.1f, 3)}); break;
                case 6: s.SetDrawMode(s.drawMode() == SpriteDrawMode::Simple ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple); break;
                case 7: s.SetFlipX(!s.flipX()); break;
                case 3: s.transform().SetLocalScale({uniform(0.5f, 6), 1, 1}); break;
                case 4: s.gameObject().SetLayer(s.gameObject().layer() == 0 ? 3 : 0); break;
                default: s.transform().Translate({uniform(-1, 1), 0, 0}); break;
            }
        }
        // Hides layer 3 from this camera for the second hundred of every 200 frames. It is the
        // layer that the switch above moves sprites to and from.
        second.cullingMask = frame % 200 < 100 ? Layers::kAllLayers : ~(1 << 3);
        Frame(false);
        std::string expectedLog;
        // Walks the vector, not the map, because the vector keeps creation order and the hooks are
        // expected in that order. The map is sorted by address.
        for (const SpriteRenderer* s : sprites) {
            const bool now = seenFromScratch(*s);
            if (now != expected[s]) expectedLog += s->gameObject().name() + (now ? "+ " : "- ");
            expected[s] = now;
        }
        // Stops at the first mismatch, since the frames after it would mostly repeat the same
        // disagreement.
        ASSERT_EQ(log, expectedLog) << "frame " << frame;
        log.clear();
    }
}

}  // namespace
}  // namespace eng
