/*
 * Builds the overlay as one canvas with two panels, a theme label at one corner and a button at
 * another. A DemoSkyCycler on the canvas object links them: a click calls its Next(), which
 * recolours the camera's sky and rewrites the label. The label has no text of its own until the
 * cycler's Start() shows the first theme.
 */
#include "app/demo_ui.h"

#include <string>

#include "app/demo_sky_cycler.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vs {

namespace {

constexpr eng::Color kInk = eng::Color::FromBytes(43, 42, 51);

struct PanelLayout {
    const char* name;
    const char* sprite;  // under Sprites/Demo/
    eng::Vec2 corner;    // anchor and pivot: which screen corner it sits in
    eng::Vec2 offset;
    eng::Vec2 size;
};

eng::GameObject& AddPanel(eng::Scene& scene, eng::Transform& canvas, const PanelLayout& layout) {
    eng::GameObject& object = scene.CreateObject(layout.name, &canvas);
    eng::RectTransform& rect = eng::RequireRectTransform(object);
    // One corner serves as both anchors and the pivot, so the offset has to lead inwards from it:
    // the panel at {0, 0} uses {40, 40}, the button at {1, 0} uses {-40, 40}.
    rect.SetAnchors(layout.corner, layout.corner);
    rect.SetPivot(layout.corner);
    rect.SetAnchoredPosition(layout.offset);
    rect.SetSizeDelta(layout.size);
    auto& image = object.AddComponent<eng::Image>();
    // Without the service the image keeps its default sprite and the panel is still laid out.
    if (eng::Resources* resources = scene.Service<eng::Resources>()) {
        image.sprite = resources->Load<eng::Sprite>(std::string("Sprites/Demo/") + layout.sprite);
    }
    image.type = eng::ImageType::Sliced;
    return object;
}

eng::Text& AddLabel(eng::Scene& scene, eng::GameObject& panel, eng::Color color, bool outline) {
    eng::GameObject& object = scene.CreateObject("Label", &panel.transform());
    eng::RequireRectTransform(object).Stretch();
    auto& text = object.AddComponent<eng::Text>();
    text.fontSize = 48;
    text.bold = true;
    text.alignment = eng::TextAnchor::MiddleCenter;
    text.color = color;
    text.outline = outline;
    text.outlineColor = kInk;
    text.outlineWidth = 3;
    return text;
}

}  // namespace

void BuildDemoUI(eng::Scene& scene, eng::Camera& camera) {
    eng::GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<eng::Canvas>().matchWidthOrHeight = 0.5f;
    eng::Transform& canvas = canvasObject.transform();

    eng::GameObject& themePanel = AddPanel(scene, canvas, {"Theme", "panel", {0, 0}, {40, 40}, {420, 120}});
    // This panel only displays, so its image is taken out of raycasts. The pointer needs no test
    // because AddPanel adds an Image to every panel.
    themePanel.GetComponent<eng::Image>()->raycastTarget = false;
    eng::Text& themeLabel = AddLabel(scene, themePanel, kInk, false);

    eng::GameObject& buttonObject = AddPanel(scene, canvas, {"Sky Button", "button", {1, 0}, {-40, 40}, {520, 130}});
    AddLabel(scene, buttonObject, eng::Color::White(), true).SetText("换个天空  Change sky");
    auto& button = buttonObject.AddComponent<eng::Button>();
    button.transition = eng::SelectableTransition::Scale;

    auto& cycler = canvasObject.AddComponent<DemoSkyCycler>();
    cycler.camera = &camera;
    cycler.label = &themeLabel;
    // The handler holds a Ref and tests it at each click, so a click does nothing once the Ref
    // yields null.
    button.onClick.Subscribe([sky = eng::Ref<DemoSkyCycler>(cycler)] {
        if (DemoSkyCycler* target = sky.get()) target->Next();
    });
}

}  // namespace vs
