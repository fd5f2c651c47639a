// The templates of the world's moving and collectable elements, loaded with the engine's own
// components only: they build, animate, can be touched where they are drawn and stand where the
// game expects them. The drawing test also writes each element at a few animation times to
// creatures/<name>.png in the test output folder, to be looked at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_module.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/property_bindings.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_module.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/registration.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/resources/text_assets.h"
#include "engine/runtime/frame_phases.h"
#include "game/game_layers.h"
#include "tests/render/render_test_support.h"
#include "tests/support/test_output.h"

namespace vs {
namespace {

using eng::Vec2;

// Registered by the game, not the engine: without the game's registrations these are the only
// complaints a template may cause.
// clang-format off
constexpr std::string_view kGameTypes[] = {
    "LandAnimalLinkable", "FlyingAnimalLinkable", "SkyElementLinkable", "Coin", "Pepper", "Snail", "Bullet",
    "DistanceFlag", "CavernPassages", "Pursuer", "AutomaticDestroy", "Rotation"};
// clang-format on

bool IsGameTypeReport(std::string_view line) {
    // The closing quote is part of the search, so a report about 'CoinSparkle' would not pass as
    // one about 'Coin'.
    return std::any_of(std::begin(kGameTypes), std::end(kGameTypes), [line](std::string_view type) {
        return line.find("unknown component type '" + std::string(type) + "'") != std::string_view::npos;
    });
}

// One picture: the element `at` that far through the state it plays first (after `trigger`, set
// as it appears), in passes of that state.
struct Panel {
    // A share of the state's length, not seconds. The length is read once, from the first state,
    // so 2.4 runs well past the end of that state and shows whatever follows it.
    float at;
    std::string_view trigger = {};
};

// Six even steps that stop a sixth short of a full pass, because a loop at 1 looks like the loop
// at 0 again.
const std::vector<Panel> kLoop = {{0}, {1 / 6.0f}, {2 / 6.0f}, {3 / 6.0f}, {4 / 6.0f}, {5 / 6.0f}};
// Four moments of the walk, then one inside the stagger and one long after it, each of the last
// two on a copy that is triggered as it appears.
const std::vector<Panel> kLandAnimal = {{0}, {0.25f}, {0.5f}, {0.75f}, {0.2f, "Hited"}, {2.4f, "Hited"}};
const std::vector<Panel> kEffect = {{0.05f}, {0.18f}, {0.32f}, {0.46f}, {0.6f}, {0.75f}};

// What one template must satisfy, read by both ElementTemplate tests. The layer also decides
// whether colliders are expected at all, and an empty state list means that no Animator may be
// found. The views point at string literals, so they stay valid for the whole run.
struct ElementCase {
    std::string_view path;
    std::string_view layer;                // of the root and of every collider; empty for elements nothing touches
    std::string_view animator;             // path of the object with the Animator, from the root
    std::vector<std::string_view> states;  // the first one plays first
    std::vector<Vec2> touches;             // root-local points on the art that must hit a collider
    std::vector<Panel> panels;
};

void PrintTo(const ElementCase& c, std::ostream* out) {
    *out << c.path;
}

// A path without a slash comes back whole, since npos + 1 wraps to 0; "Animals/Owl" gives "Owl".
std::string LastSegment(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

// Order matters twice: the first state must be the one that plays first, and PathsWithStates picks
// the animals for the LandAnimalAnimation tests by comparing the whole list.
const std::vector<std::string_view> kLandStates = {"Walk", "Hited", "Idle"};
// Sharing this list is what enrols an element in the EffectLifetime tests; the tombstone plays
// "Rise" and so is not among them.
const std::vector<std::string_view> kPop = {"Pop"};

// clang-format off
const ElementCase kElements[] = {
    {"Animals/Mammoth", "Linkable", "Art", kLandStates, {{0, 1.5f}, {1.45f, 2.0f}, {-1.4f, 1.3f}, {0.6f, 0.3f}},
     kLandAnimal},
    {"Animals/Tyrannosaurus", "Linkable", "Art", kLandStates, {{1.4f, 2.8f}, {-0.2f, 1.6f}, {-1.6f, 1.8f}},
     kLandAnimal},
    {"Animals/Brachiosaurus", "Linkable", "Art", kLandStates, {{1.5f, 5.6f}, {0.9f, 4.2f}, {-0.4f, 1.9f}},
     kLandAnimal},
    {"Animals/Owl", "Linkable", "Art", {"Fly"}, {{0, 0}, {0.3f, 0.4f}, {-0.3f, -0.4f}}, kLoop},
    {"Animals/GreenDragon", "Linkable", "Art", {"Fly"}, {{0, 0}, {1.0f, 0.3f}, {-1.0f, -0.2f}}, kLoop},
    {"Animals/Ghost", "Linkable", "Art", {"Float"}, {{0, 0.3f}, {0, -0.4f}}, kLoop},
    {"Sky/BlackCloud", "Linkable", "Storm", {"Rain"}, {{0, 0}, {-1.4f, -0.3f}, {0.3f, 0.6f}}, kLoop},
    {"Sky/YellowCloud", "Linkable", "Shine", {"Shine"}, {{0, 0}, {-1.2f, -0.3f}, {0.3f, 0.6f}}, kLoop},
    {"Pickups/Coin", "Collision", "", {"Spin"}, {{0, 0}}, kLoop},
    {"Pickups/Pepper", "Collision", "", {"Glow"}, {{0, 0}}, kLoop},
    {"Pickups/Snail", "Collision", "Crawl", {"Crawl"}, {{0.3f, 0}, {0.1f, 0.2f}}, kLoop},
    {"Pickups/Bullet", "Collision", "", {"Flicker"}, {{0, 0}, {-0.25f, 0}}, kLoop},
    {"Pickups/DistanceFlag", "Collision", "", {}, {{0.4f, 1.5f}, {0, 0.5f}, {0, 15}}, {{0}}},
    {"Pickups/CavernEntrance", "Collision", "", {}, {{0, 3}, {-1.5f, 1}}, {{0}}},
    {"Pickups/CavernExit", "Collision", "", {}, {{0, 3}, {1.5f, 1}}, {{0}}},
    {"Other/Pursuer", "Collision", "Art", {"Run"}, {{1.5f, 0.9f}, {-0.5f, 0}, {0.3f, -1.2f}}, kLoop},
    {"Other/Tombstone", "", "", {"Rise"}, {}, kEffect},
    {"Other/CoinSparkle", "", "", kPop, {}, kEffect},
    {"Other/PepperBurst", "", "", kPop, {}, kEffect},
    {"Other/SnailPoof", "", "", kPop, {}, kEffect},
    {"Other/HitStar", "", "", kPop, {}, kEffect},
    {"Other/SprintFlames", "", "", kPop, {}, kEffect},
    {"Other/Dust", "", "", kPop, {}, kEffect},
    {"Other/RopeSpark", "", "", kPop, {}, kEffect},
    {"Other/LeafBurst", "", "", kPop, {}, kEffect},
};
// clang-format on

// Where instances stand: away from the origin, so that anything placed in world space shows.
constexpr eng::Vec3 kSpawn{40, 10, 0};
constexpr float kFrame = 1.0f / 60;
// Both the cameras' background and the colour IsSky looks for, so a change here keeps the pixel
// counts consistent.
constexpr eng::Color kSky = eng::Color::FromBytes(167, 236, 255);

// A headless scene with the engine modules a template can reach.
class ElementScene : public ::testing::Test {
protected:
    // Three columns by two rows of 360 pixels make a 1080 by 720 frame, so an element can have at
    // most six panels.
    static constexpr int kPanelSize = 360;
    static constexpr int kColumns = 3;
    static constexpr int kWidth = kPanelSize * kColumns;
    static constexpr int kHeight = kPanelSize * 2;

    // Layers come first because templates refer to them by name. Components and loaders have to be
    // registered before the first Spawn, and the scene is handed the services its components look
    // up. The colour bindings cover the three drawable types whose colour a clip may animate.
    void SetUp() override {
        DefineGameLayers();
        std::string error;
        ASSERT_TRUE(renderer.Initialize({.headless = true, .width = kWidth, .height = kHeight}, error)) << error;
        audio.Initialize({.silent = true});
        eng::RegisterRenderComponents(resources.components());
        eng::RegisterRenderLoaders(resources, renderer);
        eng::RegisterPhysicsComponents(resources.components());
        eng::RegisterAnimComponents(resources.components());
        eng::RegisterAnimLoaders(resources);
        eng::RegisterAudioComponents(resources.components());
        eng::RegisterAudioLoaders(resources, audio);
        bindings.AddColor<eng::SpriteRenderer>();
        bindings.AddColor<eng::LineRenderer>();
        bindings.AddColor<eng::TextMesh>();
        scene.Provide(&renderer);
        scene.Provide(&audio);
        scene.Provide(&physics);
        scene.Provide<eng::PropertyBindings>(&bindings);
    }

    // Null (and a failure) when the template does not load.
    eng::GameObject* Spawn(std::string_view path, eng::Vec3 at = kSpawn) {
        auto source = resources.Load<eng::Template>(path);
        if (!source) {
            ADD_FAILURE() << "template '" << path << "' did not load";
            return nullptr;
        }
        return eng::Instantiate(scene, *source, nullptr, at);
    }

    // Advances scene and physics by one fixed frame. Drawing is off by default and is asked for
    // only by the steps whose pixels are read afterwards.
    void Step(bool draw = false) {
        eng::RunFrame(scene, time, kFrame, {.physics = &physics, .renderer = &renderer}, draw);
    }
    void Run(float seconds) {
        for (int i = 0; i < Frames(seconds); ++i) Step();
    }
    // Rounds to the nearest frame, as a float quotient just below a whole number would lose a
    // frame if truncated: 0.3 s gives 18 frames and 0.08 s, which is 4.8 frames, gives 5.
    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }

    // The last drawn frame, top row first.
    std::vector<Uint32> ReadFrame() const {
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth * kHeight));
        if (SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4) != 0) {
            ADD_FAILURE() << SDL_GetError();
        }
        return pixels;
    }
    // Compares colour only; the alpha byte is dropped.
    static bool IsSky(Uint32 pixel) {
        const eng::render_test::Rgb rgb{static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                                        static_cast<int>(pixel & 0xFF)};
        return rgb == eng::render_test::ToRgb(kSky);
    }

    // An empty path means the root itself. Null stands both for a missing object and for an object
    // without an Animator, so callers check once.
    static eng::Animator* AnimatorOf(const eng::GameObject& root, std::string_view path) {
        const eng::Transform* holder = path.empty() ? &root.transform() : root.transform().Find(path);
        return holder ? holder->gameObject().GetComponent<eng::Animator>() : nullptr;
    }

    eng::Renderer renderer;  // first in, last out: textures and objects go before it
    eng::Time time;
    eng::Audio audio{time};
    eng::Physics2D physics;
    eng::PropertyBindings bindings;
    eng::Resources resources{{VINESWING_RESOURCES, VINESWING_GENERATED}};
    // Declared last and so destroyed first, while the services and resources its objects use still
    // exist.
    eng::Scene scene{time};
};

class ElementTemplate : public ElementScene, public ::testing::WithParamInterface<ElementCase> {};

// Builds one copy, lets it run for half a second and then compares layers, colliders, animator
// states and touch points with the table. The touch points are thus tested on a moving element,
// not only in its first pose.
TEST_P(ElementTemplate, BuildsWithItsAnimatorAndTriggerColliders) {
    const ElementCase& element = GetParam();
    // Has to be in place before Spawn, since complaints about unknown components come up while the
    // template is built.
    eng::render_test::LogCapture log;
    eng::GameObject* spawned = Spawn(element.path);
    ASSERT_NE(spawned, nullptr);
    eng::GameObject& root = *spawned;
    Run(0.5f);

    EXPECT_EQ(eng::Layers::LayerToName(root.layer()), element.layer.empty() ? "Default" : element.layer);
    std::vector<eng::Collider2D*> colliders;
    root.GetComponentsInChildren(colliders, true);
    // Checks both directions: an element with a layer needs at least one collider, and one without
    // a layer must have none.
    EXPECT_EQ(colliders.empty(), element.layer.empty());
    for (const eng::Collider2D* collider : colliders) {
        EXPECT_TRUE(collider->isTrigger()) << collider->gameObject().name();
        EXPECT_EQ(eng::Layers::LayerToName(collider->layer()), element.layer) << collider->gameObject().name();
    }

    const eng::Animator* animator = AnimatorOf(root, element.animator);
    // Must stop the test on a mismatch: past this line a found animator implies a non-empty state
    // list, which the call to front() below relies on.
    ASSERT_EQ(animator != nullptr, !element.states.empty()) << "animator at '" << element.animator << "'";
    if (animator) {
        ASSERT_NE(animator->controller(), nullptr);
        std::vector<std::string_view> states;
        for (const eng::AnimState& state : animator->controller()->states()) states.push_back(state.name);
        EXPECT_EQ(states, element.states);
        EXPECT_TRUE(animator->GetCurrentStateInfo().IsName(element.states.front()));
    }

    const int mask = element.layer.empty() ? 0 : eng::Layers::GetMask({element.layer});
    for (const Vec2 touch : element.touches) {
        // The touch points are simply added to the spawn point, which holds because the root is
        // placed there without rotation or scale of its own. The hit must belong to this element
        // and be on its layer.
        const eng::Collider2D* hit = physics.OverlapPoint(kSpawn.xy() + touch, mask);
        EXPECT_TRUE(hit && hit->transform().IsChildOf(root.transform()))
            << "nothing to touch at (" << touch.x << ", " << touch.y << ")";
    }

    // Checked at the end so that it covers the half second of running as well as the building.
    for (const std::string& line : log.lines()) EXPECT_TRUE(IsGameTypeReport(line)) << line;
}

// Draws a collider's outline and the touch points over the first panel, to judge the coverage by eye.
class Overlay {
public:
    Overlay(eng::Scene& scene, const eng::GameObject& root) : scene_(scene), root_(root) {}

    // Draws every collider below the root, inactive ones included, from its present pose; call it
    // once the element has reached the pose to be judged.
    void Colliders() {
        std::vector<eng::Collider2D*> colliders;
        root_.GetComponentsInChildren(colliders, true);
        for (const eng::Collider2D* collider : colliders) Outline(*collider);
    }
    // Each touch point becomes a yellow cross 0.2 wide and high, placed from the root's current
    // position.
    void Touches(std::span<const Vec2> touches) {
        const Vec2 origin = root_.transform().position().xy();
        for (const Vec2 touch : touches) {
            const Vec2 p = origin + touch;
            Line({{p.x - 0.1f, p.y}, {p.x + 0.1f, p.y}}, eng::Color::FromBytes(255, 230, 0));
            Line({{p.x, p.y - 0.1f}, {p.x, p.y + 0.1f}}, eng::Color::FromBytes(255, 230, 0));
        }
    }

private:
    // Collects the corners in the collider's own space and transforms them afterwards, so rotation
    // and scale of the object show in the outline. A collider of another kind leaves the list
    // empty and draws nothing.
    void Outline(const eng::Collider2D& collider) {
        std::vector<Vec2> local;
        const Vec2 o = collider.offset();
        if (const auto* box = dynamic_cast<const eng::BoxCollider2D*>(&collider)) {
            const Vec2 h = box->size() * 0.5f;
            local = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + h, o + Vec2{-h.x, h.y}};
        } else if (const auto* circle = dynamic_cast<const eng::CircleCollider2D*>(&collider)) {
            for (int i = 0; i < 24; ++i) {
                // 24 points, one every 15 degrees, are enough for a circle at this picture size.
                const float a = eng::kPi * 2 * static_cast<float>(i) / 24;
                local.push_back(o + Vec2{std::cos(a), std::sin(a)} * circle->radius());
            }
        } else if (const auto* polygon = dynamic_cast<const eng::PolygonCollider2D*>(&collider)) {
            for (const Vec2 p : polygon->points()) local.push_back(o + p);
        }
        if (local.empty()) return;
        // Repeating the first point closes the outline, as the line is drawn from point to point.
        local.push_back(local.front());
        std::vector<Vec2> world;
        for (const Vec2 p : local) world.push_back(collider.transform().TransformPoint(p));
        Line(world, eng::Color::FromBytes(255, 0, 200));
    }
    // Each stroke is an object of its own in the scene, with a high order in the "Effect" layer so
    // that it lies over the art. The strokes stay until the scene goes.
    void Line(const std::vector<Vec2>& points, eng::Color color) {
        auto& line = scene_.CreateObject("Overlay").AddComponent<eng::LineRenderer>();
        line.SetSortingLayerName("Effect");
        line.sortingOrder = 1000;
        line.startWidth = line.endWidth = 0.03f;
        line.color = color;
        for (const Vec2 p : points) line.positions.push_back({p.x, p.y, 0});
    }

    eng::Scene& scene_;
    const eng::GameObject& root_;
};

// The smallest box around both. A box with neither width nor height counts as empty and gives way
// to the other, so a fresh Rect can start a running union; a box with just one side at zero still
// counts. For example (0, 0, 2, 1) and (1, -1, 3, 1) give (0, -1, 4, 2).
eng::Rect Union(const eng::Rect& a, const eng::Rect& b) {
    if (a.width <= 0 && a.height <= 0) return b;
    if (b.width <= 0 && b.height <= 0) return a;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

// The box around what the object draws, relative to its own position.
eng::Rect DrawnBounds(const eng::GameObject& root) {
    std::vector<eng::Renderer2D*> renderers;
    root.GetComponentsInChildren(renderers);
    const Vec2 origin = root.transform().position().xy();
    eng::Rect bounds{};
    for (const eng::Renderer2D* r : renderers) {
        // Taking the origin off makes boxes of copies that stand far apart comparable, so the
        // caller can join them into one.
        eng::Rect b = r->bounds();
        b.x -= origin.x;
        b.y -= origin.y;
        bounds = Union(bounds, b);
    }
    return bounds;
}

// Spawns one copy per panel, runs each to its own moment and holds it there, then draws all of
// them in a single frame through one camera per panel. The picture is saved for the eye, while the
// test itself asks only that no panel is nearly empty.
TEST_P(ElementTemplate, DrawsEveryPanelOfItsAnimation) {
    const ElementCase& element = GetParam();
    struct Shown {
        eng::GameObject* root;
        eng::Animator* animator;  // of the element; nested templates may bring more
        int framesLeft;
    };
    std::vector<Shown> shown;
    for (std::size_t i = 0; i < element.panels.size(); ++i) {
        // Copies stand 100 units apart, so that one does not stray into the camera of another.
        eng::GameObject* root = Spawn(element.path, kSpawn + eng::Vec3{100.0f * static_cast<float>(i), 0, 0});
        ASSERT_NE(root, nullptr);
        eng::Animator* animator = AnimatorOf(*root, element.animator);
        // Set before the first step, so that the step below already enters the triggered state.
        // Only panels with a trigger touch the animator here, so elements without one pass
        // through.
        if (!element.panels[i].trigger.empty()) animator->SetTrigger(element.panels[i].trigger);
        shown.push_back({root, animator, 0});
    }
    Step();  // every part in place, the animators bound and in their first state
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Read after that step, so a panel with a trigger measures the length of the triggered
        // state and not of the walk. Without an animator the pass is 0 and the copy is held at
        // once.
        const float pass = shown[i].animator ? shown[i].animator->GetCurrentStateInfo().length : 0;
        // The step above already counts as one frame. A pass of 1 s at 0.5 leaves 30 - 1 = 29
        // frames, and a panel at 0 gets -1, which also counts as finished.
        shown[i].framesLeft = Frames(element.panels[i].at * pass) - 1;
    }
    const auto running = [&shown] {
        return std::any_of(shown.begin(), shown.end(), [](const Shown& s) { return s.framesLeft > 0; });
    };
    std::vector<eng::Animator*> animators;
    // All copies share one scene and step together, so a finished copy is held by switching off
    // its animators while the others go on. A copy with 2 frames left stays enabled for two steps
    // and is off in any later one.
    while (running()) {
        for (Shown& s : shown) {
            animators.clear();
            // Listed anew each frame and through all children, so that animators of nested
            // templates stop together with the element's own.
            s.root->GetComponentsInChildren(animators, true);
            for (eng::Animator* a : animators) a->SetEnabled(s.framesLeft > 0);
            --s.framesLeft;
        }
        Step();
    }

    // One zoom for every panel, each camera where its element stands, so motion shows.
    eng::Rect view{};
    // Taken before the overlay exists, so its lines do not widen the view.
    for (const Shown& s : shown) view = Union(view, DrawnBounds(*s.root));
    ASSERT_GT(view.width, 0) << "draws nothing";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        eng::GameObject& holder = scene.CreateObject("Camera");
        const Vec2 centre =
            shown[i].root->transform().position().xy() + Vec2{view.x + view.width / 2, view.y + view.height / 2};
        holder.transform().SetPosition({centre.x, centre.y, -10});
        auto& camera = holder.AddComponent<eng::Camera>();
        // Half the view's height, hence 1.1 times the larger side: a 4 by 3 element gets 2.2 and
        // sees 4.4 units each way. One value serves both directions because the panels are square.
        camera.orthographicSize = std::max(view.width, view.height) * 0.55f;
        camera.backgroundColor = kSky;
        const float column = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
        // Viewport shares count from the bottom, so row 0 takes the upper half. Panel 4 is column
        // 1, row 1 and gets (1/3, 0); in the pixels read below, which count from the top, it
        // begins at (360, 360).
        camera.rect = {column / kColumns, 0.5f - row * 0.5f, 1.0f / kColumns, 0.5f};
    }
    Overlay overlay(scene, *shown.front().root);
    overlay.Colliders();
    overlay.Touches(element.touches);
    Step(true);

    const auto picture = testing::TestOutputFile("creatures/" + LastSegment(element.path) + ".png");
    EXPECT_TRUE(renderer.SaveScreenshot(picture.string()));

    const std::vector<Uint32> frame = ReadFrame();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int left = static_cast<int>(i % kColumns) * kPanelSize, top = static_cast<int>(i / kColumns) * kPanelSize;
        int drawn = 0;
        for (int y = top; y < top + kPanelSize; ++y) {
            for (int x = left; x < left + kPanelSize; ++x)
                drawn += !IsSky(frame[static_cast<std::size_t>(y * kWidth + x)]);
        }
        // One percent of a panel, which is 1296 of its 129600 pixels.
        EXPECT_GT(drawn, kPanelSize * kPanelSize / 100) << "panel " << i << " is nearly empty";
    }
}

INSTANTIATE_TEST_SUITE_P(WorldElements, ElementTemplate, ::testing::ValuesIn(kElements),
                         [](const ::testing::TestParamInfo<ElementCase>& info) {
                             // Only the last segment is used, as GoogleTest allows no slash in a
                             // parameter name. Two elements must therefore not share a last
                             // segment.
                             return LastSegment(info.param.path);
                         });

// Matches whole lists, order included, so an element added to the table with the same states joins
// the matching tests by itself.
std::vector<std::string_view> PathsWithStates(const std::vector<std::string_view>& states) {
    std::vector<std::string_view> paths;
    for (const ElementCase& element : kElements) {
        if (element.states == states) paths.push_back(element.path);
    }
    return paths;
}

std::string ParamName(const ::testing::TestParamInfo<std::string_view>& info) {
    return LastSegment(info.param);
}

// The game sets "Hited" when a rope connects and "Walk" when it lets go, also when a shot never
// connected: a "Walk" can come while the animal already walks.
class LandAnimalAnimation : public ElementScene, public ::testing::WithParamInterface<std::string_view> {
protected:
    // The base has to run first, as it registers what Spawn needs. The short run afterwards puts
    // the animal in mid-walk, which is where each test begins.
    void SetUp() override {
        ElementScene::SetUp();
        eng::GameObject* root = Spawn(GetParam());
        ASSERT_NE(root, nullptr);
        animator = AnimatorOf(*root, "Art");
        ASSERT_NE(animator, nullptr);
        body = root->transform().Find("Art/Body");
        ASSERT_NE(body, nullptr);
        Run(0.3f);
    }
    std::string State() const { return std::string(animator->GetCurrentStateInfo().name); }

    eng::Animator* animator = nullptr;
    eng::Transform* body = nullptr;
};

TEST_P(LandAnimalAnimation, StaggersWhenHookedAndStandsUntilReleased) {
    EXPECT_EQ(State(), "Walk");
    // A release while already walking must leave nothing pending; a trigger that lingered would
    // end the stagger below as soon as it began.
    animator->SetTrigger("Walk");
    Run(0.1f);
    EXPECT_EQ(State(), "Walk");

    animator->SetTrigger("Hited");
    Step();
    EXPECT_EQ(State(), "Hited");
    // Together with the step above this is 19 frames, about 0.32 s, and still inside the stagger;
    // the 30 frames that follow reach about 0.82 s, by when it must have given way to standing.
    Run(0.3f);
    EXPECT_EQ(State(), "Hited") << "an earlier release must not cut the stagger short";
    Run(0.5f);
    EXPECT_EQ(State(), "Idle");
    Run(3);
    EXPECT_EQ(State(), "Idle") << "stands while hooked";

    animator->SetTrigger("Walk");
    Step();
    EXPECT_EQ(State(), "Walk");
}

// The walk has to bring back the body's offset and scale after a stagger cut short. Otherwise the
// animal would go on walking pushed back and squashed.
TEST_P(LandAnimalAnimation, ReleasedMidStaggerWalksOnInItsOwnPose) {
    animator->SetTrigger("Hited");
    Run(0.08f);  // pushed back and squashed
    animator->SetTrigger("Walk");
    Run(0.5f);
    EXPECT_EQ(State(), "Walk");
    EXPECT_FLOAT_EQ(body->localPosition().x, 0);
    EXPECT_FLOAT_EQ(body->localScale().x, 1);
    EXPECT_FLOAT_EQ(body->localScale().y, 1);
}

TEST_P(LandAnimalAnimation, StandsOnTheGroundLine) {
    animator->SetTrigger("Hited");
    Run(1.5f);  // standing, legs straight
    eng::GameObject& holder = scene.CreateObject("Camera");
    // Three units above the ground line with a half height of 4, the view runs from 1 below the
    // ground to 7 above it. That is 90 pixels per unit, so the tolerance of 0.06 is a little over
    // 5 pixels.
    holder.transform().SetPosition({kSpawn.x, kSpawn.y + 3, -10});
    auto& camera = holder.AddComponent<eng::Camera>();
    camera.orthographicSize = 4;
    camera.backgroundColor = kSky;
    Step(true);

    const std::vector<Uint32> frame = ReadFrame();
    // The frame is stored top row first, so the first drawn pixel found from the back lies in the
    // lowest drawn row.
    const auto last = std::find_if(frame.rbegin(), frame.rend(), [](Uint32 p) { return !IsSky(p); });
    ASSERT_NE(last, frame.rend()) << "draws nothing";
    // Turns the reverse iterator back into a forward index, then into a row: the very last pixel
    // has a distance of the full size, less 1.
    const int lowestRow = static_cast<int>(std::distance(last, frame.rend()) - 1) / kWidth;  // from the top
    // Screen heights count from the bottom, hence the subtraction. Row 629 becomes 91 pixels, or
    // 91 / 90 - 1 = 0.011 above the ground. The depth of 10 leads from the camera at z = -10 to
    // the plane of the art.
    const float feet = camera.ScreenToWorldPoint({0, static_cast<float>(kHeight - lowestRow), 10}).y - kSpawn.y;
    EXPECT_NEAR(feet, 0, 0.06f);
}

INSTANTIATE_TEST_SUITE_P(WorldElements, LandAnimalAnimation, ::testing::ValuesIn(PathsWithStates(kLandStates)),
                         ParamName);

class EffectLifetime : public ElementScene, public ::testing::WithParamInterface<std::string_view> {};

// An effect must vanish by itself soon after it has played, so the removal time in the template is
// compared with the length of its clips.
TEST_P(EffectLifetime, PlaysOnceAndEndsWithinItsShortLife) {
    // The file itself: the engine alone skips the game's AutomaticDestroy.
    const auto document = resources.Load<eng::JsonAsset>(GetParam());
    ASSERT_NE(document, nullptr);
    float life = 0;
    std::string controller;
    // Missing entries fall back to defaults, so a template without an AutomaticDestroy leaves life
    // at 0 and fails the lower limit below.
    for (const nlohmann::json& component : document->value.value("components", nlohmann::json::array())) {
        const std::string type = component.value("type", "");
        if (type == "AutomaticDestroy") life = component.value("time", 0.0f);
        if (type == "Animator") controller = component.value("controller", "");
    }
    EXPECT_GE(life, 0.2f);
    EXPECT_LE(life, 0.6f);
    const auto animation = resources.Load<eng::AnimatorController>(controller);
    ASSERT_NE(animation, nullptr);
    // Each clip has to finish before the removal; the small tolerance lets a clip be exactly as
    // long as the life.
    for (const auto& clip : animation->clips()) {
        EXPECT_FALSE(clip->loop()) << clip->name();
        EXPECT_LE(clip->length(), life + 1e-4f) << clip->name() << " would be cut off by the removal";
    }
}

INSTANTIATE_TEST_SUITE_P(WorldElements, EffectLifetime, ::testing::ValuesIn(PathsWithStates(kPop)), ParamName);

}  // namespace
}  // namespace vs
