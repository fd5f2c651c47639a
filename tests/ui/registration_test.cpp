/*
 * Loads a whole window from JSON and checks that component fields, enum names, colours and links
 * between objects arrive in the live scene. SetUp() registers the render loaders and UI component
 * types first, Build() compiles the text into a template and instantiates it, and Find() picks
 * components out of the result by path. The same JSON serves both tests: one reads the good
 * values, the other looks at the single bad one and the log line it causes.
 */
#include "engine/ui/registration.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/registration.h"
#include "engine/render/renderer.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/support/log_capture.h"

namespace eng {
namespace {

// Links such as "Panel/Volume/Fill" are paths from the window's root, the same form Find() takes.
// The alignment "Middle" is deliberately not a valid name, and BadValuesKeepDefaultsAndSayWhich
// expects exactly one log line, so a second bad value here would break that test.
constexpr const char* kWindow = R"({
  "name": "Window",
  "components": [{"type": "Canvas", "sortingOrder": 3, "matchWidthOrHeight": 1}],
  "children": [{
    "name": "Panel",
    "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-200, -100]},
      {"type": "Image", "sprite": "panel", "imageType": "Sliced", "color": "#ffcc00"},
      {"type": "ToggleGroup"},
      {"type": "VerticalLayoutGroup", "padding": [1, 2, 3, 4], "spacing": 6, "childAlignment": "Middle"}
    ],
    "children": [
      {"name": "Start", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 100]},
        {"type": "Image"},
        {"type": "Button", "transition": "Scale", "targetGraphic": "Panel/Start", "pressedScale": 0.8}]},
      {"name": "Volume", "components": [
        {"type": "RectTransform", "sizeDelta": [400, 40]},
        {"type": "Slider", "fillRect": "Panel/Volume/Fill", "minValue": 0, "maxValue": 10,
         "wholeNumbers": true, "value": 3.4}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
      {"name": "Music", "components": [
        {"type": "RectTransform"}, {"type": "Toggle", "isOn": true, "group": "Panel"}]},
      {"name": "Sound", "components": [
        {"type": "RectTransform"}, {"type": "Toggle", "isOn": true, "group": "Panel"}]},
      {"name": "Title", "components": [
        {"type": "RectTransform"}, {"type": "Text", "text": "你好 Hello", "fontSize": 40, "alignment": "MiddleCenter"}]},
      {"name": "Name", "components": [
        {"type": "RectTransform"},
        {"type": "InputField", "textComponent": "Panel/Title", "characterLimit": 5, "text": "abcdefg"}]},
      {"name": "List", "components": [
        {"type": "RectTransform"}, {"type": "ScrollRect", "content": "Panel/List/Content", "horizontal": false,
                                    "movementType": "Clamped"}],
       "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]}
    ]
  }]
})";

class UIRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(renderer.Initialize({.headless = true, .width = 960, .height = 540}, error)) << error;
        // The loaders take the renderer, so it is initialised before them, and both registrations
        // must be done before Build() compiles a template that names sprites and UI types.
        RegisterRenderLoaders(resources, renderer);
        RegisterUIComponents(resources.components());
        scene.Provide(&renderer);
        // Capturing starts last, so anything logged during the setup above is not counted by the
        // tests.
        log.emplace();
    }
    // Gives null when the template does not compile. Malformed JSON throws from parse() instead.
    // The name passed here is the one that warnings are expected to mention.
    GameObject* Build(const char* json) {
        auto compiled = Template::Compile(nlohmann::json::parse(json), "UI/Windows/Test", resources);
        return compiled ? Instantiate(scene, *compiled) : nullptr;
    }
    // Null means that either the path or the component on it is missing.
    template <class T>
    T* Find(GameObject& root, const char* path) {
        Transform* t = root.transform().Find(path);
        return t ? t->gameObject().GetComponent<T>() : nullptr;
    }

    // Members are destroyed in reverse order, so the scene goes before the time, resources and
    // renderer that it or its components may refer to.
    Renderer renderer;
    // The data folder is found beside the source file, so the test does not depend on the working
    // directory.
    Resources resources{{std::filesystem::path(__FILE__).parent_path() / "data"}};
    Time time;
    Scene scene{time};
    std::optional<test::LogCapture> log;
};

TEST_F(UIRegistrationTest, WindowTemplateLoadsFieldsAndLinks) {
    GameObject* window = Build(kWindow);
    ASSERT_NE(window, nullptr);
    const Canvas* canvas = window->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 3);
    EXPECT_EQ(canvas->screenSize(), Vec2(960, 540));

    const auto* panel = Find<RectTransform>(*window, "Panel");
    ASSERT_NE(panel, nullptr);
    // Matching by height gives a scale of 540 / 1080 = 0.5, so the canvas is 960 / 0.5 = 1920
    // units wide. The stretched panel takes off 200.
    EXPECT_EQ(panel->rect().width, 1920 - 200);
    auto* image = Find<Image>(*window, "Panel");
    EXPECT_EQ(image->type, ImageType::Sliced);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_TRUE(image->sprite->hasBorder());
    EXPECT_EQ(image->color, Color::FromBytes(255, 204, 0));
    const auto* group = Find<VerticalLayoutGroup>(*window, "Panel");
    EXPECT_EQ(group->padding, (RectPadding{1, 2, 3, 4}));
    EXPECT_EQ(group->spacing, 6);

    const auto* button = Find<Button>(*window, "Panel/Start");
    EXPECT_EQ(button->transition, SelectableTransition::Scale);
    // Compares addresses: the link must point at the instance in this window, not merely at an
    // equal component.
    EXPECT_EQ(button->targetGraphic.get(), Find<Image>(*window, "Panel/Start"));
    EXPECT_EQ(button->pressedScale, 0.8f);

    const auto* slider = Find<Slider>(*window, "Panel/Volume");
    // 3.4 rounds to 3 under wholeNumbers. That needs the JSON's range of 0 to 10 to be in force,
    // whatever order the fields are listed in.
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(slider->fillRect.get(), Find<RectTransform>(*window, "Panel/Volume/Fill"));

    const auto* music = Find<Toggle>(*window, "Panel/Music");
    const auto* sound = Find<Toggle>(*window, "Panel/Sound");
    EXPECT_EQ(music->group(), Find<ToggleGroup>(*window, "Panel"));
    // Both toggles ask to be on in the JSON. The test leaves open which one wins.
    EXPECT_NE(music->isOn(), sound->isOn()) << "the group keeps one of the two on";

    const auto* field = Find<InputField>(*window, "Panel/Name");
    // The limit of 5 also cuts text that comes from the template, not just typed input.
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(field->textComponent.get(), Find<Text>(*window, "Panel/Title"));
    EXPECT_EQ(Find<Text>(*window, "Panel/Title")->fontSize, 40);

    const auto* list = Find<ScrollRect>(*window, "Panel/List");
    EXPECT_EQ(list->content.get(), Find<RectTransform>(*window, "Panel/List/Content"));
    EXPECT_FALSE(list->horizontal);
    EXPECT_EQ(list->movementType, ScrollMovement::Clamped);

    // A 100-unit SVG is 200 pixels at 200 per world unit: 100 canvas units at the reference density.
    image->SetNativeSize();
    // The panel was stretched over the canvas by its anchors, so the resulting rectangle is
    // checked rather than the size delta.
    EXPECT_EQ(panel->rect().width, 100);
    EXPECT_EQ(panel->rect().height, 100);
}

TEST_F(UIRegistrationTest, BadValuesKeepDefaultsAndSayWhich) {
    GameObject* window = Build(kWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Find<VerticalLayoutGroup>(*window, "Panel")->childAlignment, TextAnchor::UpperLeft);
    // Asserted rather than expected, because the next lines index the first entry.
    ASSERT_EQ(log->lines().size(), 1u);
    EXPECT_NE(log->lines()[0].find("childAlignment"), std::string::npos) << log->lines()[0];
    EXPECT_NE(log->lines()[0].find("UI/Windows/Test"), std::string::npos) << log->lines()[0];
}

}  // namespace
}  // namespace eng
