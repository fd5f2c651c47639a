/*
 * Ties two component names used in templates to their types and loaders, adding one extra link to
 * the image's ordinary fields.
 */
#include "game/ui/localization_widgets.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/json_fields.h"
#include "engine/ui/registration.h"
#include "game/ui/localization_image.h"
#include "game/ui/localization_text.h"

namespace vs {

void RegisterLocalizationWidgets(eng::ComponentRegistry& registry) {
    registry.Register<LocalizationText>("LocalizationText", eng::LoadTextFields);
    registry.Register<LocalizationImage>(
        "LocalizationImage", [](LocalizationImage& image, const nlohmann::json& f, eng::TemplateContext& c) {
            eng::LoadImageFields(image, f, c);
            // The callback keeps a reference to the image, so the component must still exist when
            // the link is resolved.
            eng::DeferObjectLink(f, "englishImage", c, [&image](eng::Transform& object) {
                image.englishImage = &object.gameObject();
                return true;
            });
        });
}

}  // namespace vs
