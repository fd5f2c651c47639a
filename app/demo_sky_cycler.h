#pragma once
// Steps the camera's sky through the three theme colours and names the theme on a label.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace vs {

class DemoSkyCycler : public eng::Behaviour {
public:
    eng::Ref<eng::Camera> camera;
    eng::Ref<eng::Text> label;

    void Start() override { Show(); }
    void Next();
    int themeIndex() const { return theme_; }

private:
    void Show();
    int theme_ = 0;
};

}  // namespace vs
