#pragma once
// Hooks the UI module into templates. Field names are the lowerCamelCase C++ names; sprites and
// materials are resource paths; references to objects of the same template are slash paths
// ("Background/Fill"). Enums are their C++ names ("Sliced", "MiddleCenter"); padding is
// [left, right, top, bottom]. Image's type is read from "imageType", since "type" names the
// component in a template. Selectable widgets also read interactable, transition,
// targetGraphic, normalColor, pressedColor, disabledColor and pressedScale. Button onClick
// handlers are wired by code.
#include <nlohmann/json_fwd.hpp>

namespace eng {

class ComponentRegistry;
class TemplateContext;
class Image;
class Text;

// "RectTransform", "Canvas", "CanvasGroup", "Mask", "Image", "Text", "Button", "Toggle",
// "ToggleGroup", "Slider", "InputField", "ScrollRect", "HorizontalLayoutGroup",
// "VerticalLayoutGroup", "GridLayoutGroup", "ContentSizeFitter", "WorldFollower".
void RegisterUIComponents(ComponentRegistry& registry);

// The field loaders of Image and Text, for widgets derived from them.
void LoadImageFields(Image& image, const nlohmann::json& fields, TemplateContext& context);
void LoadTextFields(Text& text, const nlohmann::json& fields, TemplateContext& context);

}  // namespace eng
