/*
 * Registers the two localized widgets under the names templates use. The text widget loads the
 * plain text's fields unchanged, while the image's table adds the English picture's reference to
 * the plain image's fields.
 */
#include "game/ui/localization_widgets.h"

#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "engine/ui/registration.h"
#include "game/ui/localization_image.h"
#include "game/ui/localization_text.h"

namespace vs {
namespace {

constexpr eng::FieldTable kLocalizationImageFields{eng::LoadImageFields, ENG_FIELD(LocalizationImage, englishImage)};

}  // namespace

void RegisterLocalizationWidgets(eng::ComponentRegistry& registry) {
    registry.Register<LocalizationText>("LocalizationText", eng::LoadTextFields);
    registry.Register<LocalizationImage>("LocalizationImage", kLocalizationImageFields);
}

}  // namespace vs
