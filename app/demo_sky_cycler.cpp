/*
 * Keeps an index into a fixed table of themes and pushes the chosen entry to the camera and the
 * label.
 */
#include "app/demo_sky_cycler.h"

#include <array>

namespace vs {

namespace {

struct SkyTheme {
    const char* name;
    eng::Color sky;
};

// The themes' sky colours.
constexpr std::array<SkyTheme, 3> kThemes{{
    {"森林  Forest", eng::Color::FromBytes(167, 236, 255)},
    {"沙漠  Desert", eng::Color::FromBytes(182, 255, 255)},
    {"洞穴  Cavern", eng::Color::FromBytes(140, 72, 150)},
}};

}  // namespace

void DemoSkyCycler::Next() {
    // Wraps after the last theme: from 2, (2 + 1) % 3 gives 0.
    theme_ = (theme_ + 1) % static_cast<int>(kThemes.size());
    Show();
}

void DemoSkyCycler::Show() {
    const SkyTheme& theme = kThemes[static_cast<std::size_t>(theme_)];
    // Camera and label are tested separately, so either one works without the other.
    if (eng::Camera* target = camera.get()) target->backgroundColor = theme.sky;
    if (eng::Text* text = label.get()) text->SetText(theme.name);
}

}  // namespace vs
