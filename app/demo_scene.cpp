/*
 * Builds the demo scene in code: a camera, scenery, a swinging rope, two world texts and the
 * screen overlay. The helpers each create objects in the scene they are given and keep no state of
 * their own. The camera comes first because the overlay needs it to recolour the sky. After that
 * the motion is DemoPendulum's work and the sky changes are the overlay's.
 */
#include "app/demo_scene.h"

#include <string>

#include "app/demo_pendulum.h"
#include "app/demo_ui.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"

namespace vs {

namespace {

constexpr eng::Color kForestSky = eng::Color::FromBytes(167, 236, 255);
constexpr eng::Color kOutline = eng::Color::FromBytes(43, 42, 51);

// Filled by position in the calls below, so a change in member order changes their meaning. The
// trees leave out the layer and get "Default".
struct SpritePlacement {
    const char* name;
    const char* sprite;  // under Sprites/Demo/
    eng::Vec3 position;
    float scale = 1;
    const char* sortingLayer = "Default";
};

// Null when the scene has no Resources service; AddSprite hands that on, so its object still
// exists, with its position and layer but no sprite.
std::shared_ptr<const eng::Sprite> LoadSprite(eng::Scene& scene, const std::string& name) {
    eng::Resources* resources = scene.Service<eng::Resources>();
    return resources ? resources->Load<eng::Sprite>("Sprites/Demo/" + name) : nullptr;
}

eng::SpriteRenderer& AddSprite(eng::Scene& scene, const SpritePlacement& placement) {
    eng::GameObject& object = scene.CreateObject(placement.name);
    object.transform().SetPosition(placement.position);
    object.transform().SetLocalScale({placement.scale, placement.scale, 1});
    auto& renderer = object.AddComponent<eng::SpriteRenderer>();
    renderer.SetSprite(LoadSprite(scene, placement.sprite));
    renderer.SetSortingLayerName(placement.sortingLayer);
    return renderer;
}

eng::Camera& AddCamera(eng::Scene& scene) {
    eng::GameObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0, 1.5f, -10});
    auto& camera = object.AddComponent<eng::Camera>();
    camera.orthographicSize = 3;
    camera.backgroundColor = kForestSky;
    return camera;
}

void AddScenery(eng::Scene& scene) {
    for (const SpritePlacement& placement : {
             SpritePlacement{"Sun", "sun", {3.8f, 3.6f, 5}, 1, "Background"},
             SpritePlacement{"Cloud", "cloud", {-2.2f, 3.7f, 4}, 1, "Background"},
             SpritePlacement{"Small Cloud", "cloud", {1.6f, 2.8f, 4}, 0.6f, "Background"},
             SpritePlacement{"Tree", "tree", {-3.9f, 0, 1}, 0.85f},
             SpritePlacement{"Far Tree", "tree", {4.3f, 0, 2}, 0.6f},
         }) {
        AddSprite(scene, placement);
    }
    // If the sprite's pivot is its centre, y -0.75 with height 1.5 puts the top edge at y 0, the
    // height at which the trees are placed.
    eng::SpriteRenderer& ground = AddSprite(scene, {"Ground", "ground", {0, -0.75f, 0}, 1, "Foreground"});
    ground.SetDrawMode(eng::SpriteDrawMode::Sliced);
    ground.SetSize({12, 1.5f});
}

void AddSwing(eng::Scene& scene) {
    const eng::Vec2 anchor{0.4f, 4.1f};
    AddSprite(scene, {"Anchor", "anchor", {anchor, -0.1f}, 1, "Foreground"});
    // The anchor is only a starting position: the pendulum moves the swinger to the rope's end and
    // keeps its z of -0.2.
    eng::SpriteRenderer& swinger = AddSprite(scene, {"Swinger", "swinger", {anchor, -0.2f}, 1, "Foreground"});

    eng::GameObject& ropeObject = scene.CreateObject("Rope");
    auto& rope = ropeObject.AddComponent<eng::LineRenderer>();
    // DemoPendulum writes points 0 and 1, so the line needs both before the first update.
    rope.SetPositionCount(2);
    rope.startWidth = 0.07f;
    rope.endWidth = 0.05f;
    rope.color = eng::Color::FromBytes(120, 78, 40);
    rope.SetSortingLayerName("Foreground");
    rope.sortingOrder = -1;

    // The pendulum sits on the rope's object but moves the swinger through its transform.
    // Amplitude and period keep their defaults, 40 degrees and 2.4 seconds.
    auto& pendulum = ropeObject.AddComponent<DemoPendulum>();
    pendulum.anchor = anchor;
    pendulum.length = 2.6f;
    pendulum.swinger = &swinger.transform();
    pendulum.rope = &rope;
}

void AddWorldText(eng::Scene& scene, const char* name, std::string text, eng::Vec2 position, int fontSize) {
    eng::GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition({position, -1});
    auto& mesh = object.AddComponent<eng::TextMesh>();
    mesh.text = std::move(text);
    mesh.fontSize = fontSize;
    mesh.bold = true;
    mesh.outlineWidth = 4;
    mesh.outlineColor = kOutline;
    mesh.SetSortingLayerName("Effect");
}

}  // namespace

void BuildDemoScene(eng::Scene& scene) {
    eng::Camera& camera = AddCamera(scene);
    AddScenery(scene);
    AddSwing(scene);
    AddWorldText(scene, "Title", "藤蔓摇摆  Vineswing", {0, -0.5f}, 72);
    AddWorldText(scene, "Subtitle", "一键摆荡 · One button to swing", {0, -1.1f}, 44);
    BuildDemoUI(scene, camera);
}

}  // namespace vs
