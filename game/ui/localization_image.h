#pragma once
// A picture with words in it. The Chinese picture is this image; englishImage, another object of
// the window, holds the English one and replaces it while the language is not Chinese.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace eng {
class GameObject;
}

namespace vs {

enum class Language : int;

class LocalizationImage : public eng::Image {
public:
    eng::Ref<eng::GameObject> englishImage;

    void Awake() override;

private:
    void Show(Language language);

    eng::Subscription languageChanged_;
};

}  // namespace vs
