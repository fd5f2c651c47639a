#pragma once
namespace eng {
class ComponentRegistry;
}

namespace vs {

// "LocalizationText" (the fields of "Text") and "LocalizationImage" (the fields of "Image", and
// englishImage: the path of the English picture's object in the template).
void RegisterLocalizationWidgets(eng::ComponentRegistry& registry);

}  // namespace vs
