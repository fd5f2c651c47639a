/*
 * Connects the UI component types to the JSON templates: each type is registered under a name
 * together with a loader that copies JSON fields into a component. Loaders for derived types first
 * call the loader of their shared base part, such as LoadSelectable or LoadGraphic. Plain members
 * are read in place, while values guarded by a setter go through ReadInto. Within a loader the
 * order can matter, because some setters use members that were read just before. Enum fields are
 * matched against the name tables at the top.
 */
#include "engine/ui/registration.h"

#include <string>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/world_to_screen.h"

namespace eng {

// [left, right, top, bottom]; found by ReadField through argument-dependent lookup.
bool ConvertJson(const nlohmann::json& value, RectPadding& out) {
    // Exactly four numbers are required; a shorter or longer array is refused rather than padded.
    if (!value.is_array() || value.size() != 4) return false;
    // Collected here first, so a bad element leaves out as it was instead of half written.
    float v[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (!ConvertJson(value[i], v[i])) return false;
    }
    // Follows the member order of RectPadding, so reordering that struct would silently change
    // what templates mean: [10, 20, 4, 8] is left 10, right 20, top 4, bottom 8.
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

namespace {

using json = nlohmann::json;

// The strings in these tables are part of the template format. Renaming one breaks the templates
// that use it, and a new enum value can't be chosen from a template until it is listed.
constexpr std::pair<std::string_view, ImageType> kImageTypes[] = {
    {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
constexpr std::pair<std::string_view, FillMethod> kFillMethods[] = {
    {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial360", FillMethod::Radial360}};
// Shared by the childAlignment of layout groups and the alignment of Text, so a change here
// affects both.
constexpr std::pair<std::string_view, TextAnchor> kAnchors[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};
constexpr std::pair<std::string_view, SelectableTransition> kTransitions[] = {
    {"None", SelectableTransition::None},
    {"ColorTint", SelectableTransition::ColorTint},
    {"Scale", SelectableTransition::Scale}};
constexpr std::pair<std::string_view, SliderDirection> kDirections[] = {{"LeftToRight", SliderDirection::LeftToRight},
                                                                        {"RightToLeft", SliderDirection::RightToLeft},
                                                                        {"BottomToTop", SliderDirection::BottomToTop},
                                                                        {"TopToBottom", SliderDirection::TopToBottom}};
constexpr std::pair<std::string_view, ScrollMovement> kMovements[] = {{"Unrestricted", ScrollMovement::Unrestricted},
                                                                      {"Elastic", ScrollMovement::Elastic},
                                                                      {"Clamped", ScrollMovement::Clamped}};
constexpr std::pair<std::string_view, GridConstraint> kConstraints[] = {
    {"Flexible", GridConstraint::Flexible},
    {"FixedColumnCount", GridConstraint::FixedColumnCount},
    {"FixedRowCount", GridConstraint::FixedRowCount}};
constexpr std::pair<std::string_view, GridStartAxis> kStartAxes[] = {{"Horizontal", GridStartAxis::Horizontal},
                                                                     {"Vertical", GridStartAxis::Vertical}};
constexpr std::pair<std::string_view, FitMode> kFitModes[] = {{"Unconstrained", FitMode::Unconstrained},
                                                              {"PreferredSize", FitMode::PreferredSize}};

template <class T>
std::shared_ptr<T> ReadAsset(const json& fields, std::string_view key, TemplateContext& context) {
    std::string path;
    // Null when no path could be read. A caller that wants to keep its present asset has to check
    // for the field before calling.
    if (!ReadString(fields, key, path, context)) return nullptr;
    return context.resources().Load<T>(path);
}

// A value that only a setter may change.
template <class T, class Setter>
void ReadInto(const json& fields, std::string_view key, T initial, TemplateContext& context, Setter&& set,
              bool (*read)(const json&, std::string_view, T&, const TemplateContext&)) {
    if (read(fields, key, initial, context)) set(std::move(initial));
}

void LoadRectTransform(RectTransform& rt, const json& fields, TemplateContext& context) {
    // Each setter that changes a value lays out the element and its descendants at once. The
    // values are stored independently of one another, so the final rectangle does not depend on
    // the order of these calls.
    ReadInto(
        fields, "anchorMin", rt.anchorMin(), context, [&](Vec2 v) { rt.SetAnchorMin(v); }, ReadVec2);
    ReadInto(
        fields, "anchorMax", rt.anchorMax(), context, [&](Vec2 v) { rt.SetAnchorMax(v); }, ReadVec2);
    ReadInto(
        fields, "pivot", rt.pivot(), context, [&](Vec2 v) { rt.SetPivot(v); }, ReadVec2);
    // This is the size beyond the anchors' span, not the size itself. With anchors (0, 0) to (1,
    // 1), a centred pivot and no offset, [-20, -20] leaves a margin of 10 units on each side.
    ReadInto(
        fields, "sizeDelta", rt.sizeDelta(), context, [&](Vec2 v) { rt.SetSizeDelta(v); }, ReadVec2);
    // The starting value is only a placeholder for the read; it reaches the setter only through a
    // successful read.
    ReadInto(
        fields, "anchoredPosition", Vec2{}, context, [&](Vec2 v) { rt.SetAnchoredPosition(v); }, ReadVec2);
}

void LoadCanvas(Canvas& canvas, const json& fields, TemplateContext& context) {
    // Canvas settings are public members here, so they are written directly and no setter runs
    // between them.
    ReadInt(fields, "sortingOrder", canvas.sortingOrder, context);
    ReadVec2(fields, "referenceResolution", canvas.referenceResolution, context);
    ReadFloat(fields, "matchWidthOrHeight", canvas.matchWidthOrHeight, context);
    ReadBool(fields, "raycasterEnabled", canvas.raycasterEnabled, context);
    ReadFloat(fields, "referencePixelsPerUnit", canvas.referencePixelsPerUnit, context);
}

void LoadCanvasGroup(CanvasGroup& group, const json& fields, TemplateContext& context) {
    ReadFloat(fields, "alpha", group.alpha, context);
    ReadBool(fields, "interactable", group.interactable, context);
    ReadBool(fields, "blocksRaycasts", group.blocksRaycasts, context);
    ReadBool(fields, "ignoreParentGroups", group.ignoreParentGroups, context);
}

// The part common to Image and Text. Both loaders call it first, so a field added here becomes
// available to both.
void LoadGraphic(Graphic& graphic, const json& fields, TemplateContext& context) {
    ReadColor(fields, "color", graphic.color, context);
    ReadBool(fields, "raycastTarget", graphic.raycastTarget, context);
}

// The part common to Button, Toggle, Slider and InputField. Its keys share one JSON object with
// those of the derived type, so a derived loader must not reuse a key such as "transition" for
// something else.
void LoadSelectable(Selectable& selectable, const json& fields, TemplateContext& context) {
    ReadBool(fields, "interactable", selectable.interactable, context);
    ReadEnum(fields, "transition", selectable.transition, kTransitions, context);
    // Refers to a component of type Graphic, so an Image or a Text can serve as the target.
    ReadComponentRef<Graphic>(fields, "targetGraphic", selectable.targetGraphic, context);
    ReadColor(fields, "normalColor", selectable.colors.normalColor, context);
    ReadColor(fields, "pressedColor", selectable.colors.pressedColor, context);
    ReadColor(fields, "disabledColor", selectable.colors.disabledColor, context);
    ReadFloat(fields, "pressedScale", selectable.pressedScale, context);
}

void LoadToggle(Toggle& toggle, const json& fields, TemplateContext& context) {
    LoadSelectable(toggle, fields, context);
    ReadComponentRef<Graphic>(fields, "graphic", toggle.graphic, context);
    // Set without notifying, so loading a template does not look like the user switching the
    // toggle.
    ReadInto(
        fields, "isOn", false, context, [&](bool on) { toggle.SetIsOnWithoutNotify(on); }, ReadBool);
    // The link is handed over as a callback that receives the object's Transform. It captures the
    // toggle by reference, so the toggle has to exist for as long as the callback may run.
    DeferObjectLink(fields, "group", context, [&toggle](Transform& object) {
        ToggleGroup* group = object.gameObject().GetComponent<ToggleGroup>();
        // Goes through SetGroup rather than a plain reference, and only after isOn has been
        // applied. An object without a ToggleGroup leaves the toggle ungrouped, and the callback
        // returns false.
        if (group) toggle.SetGroup(group);
        return group != nullptr;
    });
}

void LoadSlider(Slider& slider, const json& fields, TemplateContext& context) {
    LoadSelectable(slider, fields, context);
    ReadComponentRef<RectTransform>(fields, "fillRect", slider.fillRect, context);
    ReadComponentRef<RectTransform>(fields, "handleRect", slider.handleRect, context);
    // Read together with the range below, ahead of the value, so the slider is fully configured
    // when its setter runs.
    ReadEnum(fields, "direction", slider.direction, kDirections, context);
    ReadFloat(fields, "minValue", slider.minValue, context);
    ReadFloat(fields, "maxValue", slider.maxValue, context);
    ReadBool(fields, "wholeNumbers", slider.wholeNumbers, context);
    // Kept last: the setter then runs with the loaded minValue, maxValue and wholeNumbers instead
    // of the defaults. Nothing is notified, because this is the starting value and not a change by
    // the user.
    ReadInto(
        fields, "value", 0.0f, context, [&](float v) { slider.SetValueWithoutNotify(v); }, ReadFloat);
}

void LoadInputField(InputField& field, const json& fields, TemplateContext& context) {
    LoadSelectable(field, fields, context);
    // Read before the text, as setting the text also refreshes the label and the placeholder.
    ReadComponentRef<Text>(fields, "textComponent", field.textComponent, context);
    ReadComponentRef<Graphic>(fields, "placeholder", field.placeholder, context);
    // Has to come before the text, which is cut to this limit when it is set: with characterLimit
    // 4, "player" becomes "play". In the other order the default limit of 0 would let the whole
    // string through.
    ReadInt(fields, "characterLimit", field.characterLimit, context);
    ReadInto(
        fields, "text", std::string(), context, [&](std::string t) { field.SetTextWithoutNotify(std::move(t)); },
        ReadString);
}

void LoadScrollRect(ScrollRect& scroll, const json& fields, TemplateContext& context) {
    // Both references ask for a RectTransform, so they have to name UI objects.
    ReadComponentRef<RectTransform>(fields, "content", scroll.content, context);
    ReadComponentRef<RectTransform>(fields, "viewport", scroll.viewport, context);
    ReadBool(fields, "horizontal", scroll.horizontal, context);
    ReadBool(fields, "vertical", scroll.vertical, context);
    ReadEnum(fields, "movementType", scroll.movementType, kMovements, context);
    ReadFloat(fields, "elasticity", scroll.elasticity, context);
    ReadBool(fields, "inertia", scroll.inertia, context);
    ReadFloat(fields, "decelerationRate", scroll.decelerationRate, context);
    ReadFloat(fields, "scrollSensitivity", scroll.scrollSensitivity, context);
}

// The part common to the row, column and grid groups.
void LoadLayoutGroup(LayoutGroup& group, const json& fields, TemplateContext& context) {
    // Uses the RectPadding conversion at the top of the file; the last argument spells out the
    // expected shape.
    ReadField(fields, "padding", group.padding, context, "[left, right, top, bottom]");
    ReadEnum(fields, "childAlignment", group.childAlignment, kAnchors, context);
}

// Serves rows and columns alike. The axis is not a field: the constructor of the concrete type
// fixes it, so the component's name in the template decides the direction.
void LoadLinearLayoutGroup(LinearLayoutGroup& group, const json& fields, TemplateContext& context) {
    LoadLayoutGroup(group, fields, context);
    // A single number, the gap along the line; the grid reads the same key as a pair.
    ReadFloat(fields, "spacing", group.spacing, context);
    ReadBool(fields, "controlChildWidth", group.controlChildWidth, context);
    ReadBool(fields, "controlChildHeight", group.controlChildHeight, context);
}

void LoadGridLayoutGroup(GridLayoutGroup& grid, const json& fields, TemplateContext& context) {
    LoadLayoutGroup(grid, fields, context);
    ReadVec2(fields, "cellSize", grid.cellSize, context);
    // A Vec2, unlike the single number that a row or column takes under this key.
    ReadVec2(fields, "spacing", grid.spacing, context);
    ReadEnum(fields, "startAxis", grid.startAxis, kStartAxes, context);
    ReadEnum(fields, "constraint", grid.constraint, kConstraints, context);
    ReadInt(fields, "constraintCount", grid.constraintCount, context);
}

void LoadContentSizeFitter(ContentSizeFitter& fitter, const json& fields, TemplateContext& context) {
    // The two axes are read separately, so a template can fit the height and leave the width
    // alone.
    ReadEnum(fields, "horizontalFit", fitter.horizontalFit, kFitModes, context);
    ReadEnum(fields, "verticalFit", fitter.verticalFit, kFitModes, context);
}

void LoadWorldFollower(WorldFollower& follower, const json& fields, TemplateContext& context) {
    // Refers to an object rather than to a component. The two offsets differ in kind: worldOffset
    // has three components and screenOffset two.
    ReadObjectRef(fields, "target", follower.target, context);
    ReadVec3(fields, "worldOffset", follower.worldOffset, context);
    ReadVec2(fields, "screenOffset", follower.screenOffset, context);
}

}  // namespace

// Defined outside the unnamed namespace, like LoadTextFields, so it has external linkage, unlike
// the other loaders.
void LoadImageFields(Image& image, const json& fields, TemplateContext& context) {
    LoadGraphic(image, fields, context);
    // The check keeps a sprite that is already set when the template does not mention one;
    // ReadAsset alone would return null and clear it. A field that is present but yields no path
    // does assign null. The material below follows the same rule.
    if (FindField(fields, "sprite")) image.sprite = ReadAsset<Sprite>(fields, "sprite", context);
    if (FindField(fields, "material")) image.SetSharedMaterial(ReadAsset<Material>(fields, "material", context));
    // The key is "imageType" although the member is called type.
    ReadEnum(fields, "imageType", image.type, kImageTypes, context);
    ReadEnum(fields, "fillMethod", image.fillMethod, kFillMethods, context);
    // A plain number whose meaning depends on fillMethod: 1 is the right side for Horizontal, the
    // top for Vertical and the right side for Radial360.
    ReadInt(fields, "fillOrigin", image.fillOrigin, context);
    ReadFloat(fields, "fillAmount", image.fillAmount, context);
    ReadBool(fields, "fillClockwise", image.fillClockwise, context);
    ReadBool(fields, "preserveAspect", image.preserveAspect, context);
    ReadFloat(fields, "pixelsPerUnitMultiplier", image.pixelsPerUnitMultiplier, context);
}

void LoadTextFields(Text& text, const json& fields, TemplateContext& context) {
    LoadGraphic(text, fields, context);
    // The string goes through SetText; the remaining settings are plain members written directly.
    ReadInto(
        fields, "text", std::string(), context, [&](std::string t) { text.SetText(std::move(t)); }, ReadString);
    ReadInt(fields, "fontSize", text.fontSize, context);
    ReadEnum(fields, "alignment", text.alignment, kAnchors, context);
    ReadFloat(fields, "lineSpacing", text.lineSpacing, context);
    ReadBool(fields, "bold", text.bold, context);
    ReadBool(fields, "wrap", text.wrap, context);
    ReadBool(fields, "bestFit", text.bestFit, context);
    ReadInt(fields, "minSize", text.minSize, context);
    ReadInt(fields, "maxSize", text.maxSize, context);
    ReadBool(fields, "outline", text.outline, context);
    ReadColor(fields, "outlineColor", text.outlineColor, context);
    ReadFloat(fields, "outlineWidth", text.outlineWidth, context);
    ReadBool(fields, "shadow", text.shadow, context);
    ReadColor(fields, "shadowColor", text.shadowColor, context);
    ReadVec2(fields, "shadowOffset", text.shadowOffset, context);
}

// Each loader takes a reference to the component type or to one of its bases, which is how one
// function can serve several registrations. The names are what templates refer to, so changing one
// breaks existing templates.
void RegisterUIComponents(ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform", LoadRectTransform);
    registry.Register<Canvas>("Canvas", LoadCanvas);
    registry.Register<CanvasGroup>("CanvasGroup", LoadCanvasGroup);
    registry.Register<Mask>("Mask", [](Mask& mask, const json& fields, TemplateContext& context) {
        ReadBool(fields, "showMaskGraphic", mask.showMaskGraphic, context);
    });
    registry.Register<Image>("Image", LoadImageFields);
    registry.Register<Text>("Text", LoadTextFields);
    // A button has no fields of its own here, only those of Selectable.
    registry.Register<Button>("Button", [](Button& button, const json& fields, TemplateContext& context) {
        LoadSelectable(button, fields, context);
    });
    registry.Register<Toggle>("Toggle", LoadToggle);
    registry.Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& group, const json& fields, TemplateContext& context) {
        ReadBool(fields, "allowSwitchOff", group.allowSwitchOff, context);
    });
    registry.Register<Slider>("Slider", LoadSlider);
    registry.Register<InputField>("InputField", LoadInputField);
    registry.Register<ScrollRect>("ScrollRect", LoadScrollRect);
    // Both names share one loader through the base class. LinearLayoutGroup itself is not
    // registered, and its protected constructor keeps it from being created on its own.
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", LoadLinearLayoutGroup);
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup", LoadLinearLayoutGroup);
    registry.Register<GridLayoutGroup>("GridLayoutGroup", LoadGridLayoutGroup);
    registry.Register<ContentSizeFitter>("ContentSizeFitter", LoadContentSizeFitter);
    registry.Register<WorldFollower>("WorldFollower", LoadWorldFollower);
}

}  // namespace eng
