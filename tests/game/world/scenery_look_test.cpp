// Renders the scenery of each theme headless and saves it to the test output folder for a look: a
// wide row of the hookable pieces on their backdrop, and the close view the player gets with the
// sky decoration.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/runtime/frame_phases.h"
#include "game/swing/camera_control.h"
#include "game/world/backgrounds/preparation_display.h"
#include "tests/game/world/scenery_engine.h"
#include "tests/support/test_output.h"

namespace vs {
namespace {

// The lower-case name does double duty: it goes into the picture names, and with its first letter
// raised it completes the backdrop and effect paths. The sky colour is both the camera's
// background and the colour Shoot counts against, so the two agree.
struct Theme {
    const char* name;
    eng::Color sky;
    std::vector<const char*> pieces;
};

const Theme kThemes[] = {
    {"forest",
     CameraControl::forestColor,
     {"Forest/Tree", "Forest/Birch", "Forest/Pine", "Forest/Poplar", "Forest/Tree", "Forest/Pine"}},
    {"desert",
     CameraControl::desertColor,
     {"Desert/Cactus", "Desert/Guerite", "Desert/Column", "Desert/Cactus2", "Desert/Guerite", "Desert/Cactus"}},
    {"cavern",
     CameraControl::cavernColor,
     {"Cavern/Pillar", "Cavern/Column", "Cavern/Pillar", "Cavern/Column", "Cavern/Pillar", "Cavern/Column"}},
};

// Kept apart from the parameter interface, so that the same helpers serve both the per-theme tests
// and the start platform test, which runs once with TEST_F.
class SceneryLook : public testing::SceneryEngine {
protected:
    eng::Camera& MakeCamera(eng::Color sky) {
        eng::GameObject& object = engine.scene().CreateObject("Main Camera");
        object.SetTag("MainCamera");
        eng::Camera& camera = object.AddComponent<eng::Camera>();
        camera.backgroundColor = sky;
        return camera;
    }

    // Draws one frame, saves it and returns the share of pixels that are not the sky.
    float Shoot(const std::string& name, eng::Color sky) {
        // The step runs before the drawing, so pieces, camera and decoration created just before
        // get a frame of the game first.
        engine.Step();
        eng::Renderer& renderer = engine.renderer();
        eng::RenderFrame(engine.scene(), renderer, true);
        EXPECT_TRUE(renderer.SaveScreenshot(testing::TestOutputFile(name).string()));
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
        // Rounds to the nearest byte, as a truncated channel could miss the drawn sky by one: 0.5
        // gives 127.5 + 0.5 = 128.
        const auto byte = [](float c) { return static_cast<std::uint32_t>(c * 255 + 0.5f); };
        const std::uint32_t skyPixel = 0xFF000000u | byte(sky.r) << 16 | byte(sky.g) << 8 | byte(sky.b);
        std::size_t scenery = 0;
        // Forcing the alpha bits on both sides leaves only the colour to decide whether a pixel is
        // sky.
        for (std::uint32_t p : pixels) scenery += (p | 0xFF000000u) != skyPixel;
        return static_cast<float>(scenery) / static_cast<float>(pixels.size());
    }

    void BuildRow(const Theme& theme) {
        // Raises the first letter by its ASCII offset: "forest" gives 'F' and "orest", hence
        // "Backgrounds/Forest". A name must therefore begin with a lower-case letter.
        const std::string backdrop =
            std::string("Backgrounds/") + static_cast<char>(theme.name[0] - 'a' + 'A') + (theme.name + 1);
        for (float x : {10.0f, 40.0f}) Spawn(backdrop, {x, 0, 0});
        // Six pieces stand at 3, 8.5, 14, 19.5, 25 and 30.5; the camera positions in the tests are
        // chosen against these.
        float x = 3;
        for (const char* piece : theme.pieces) {
            Spawn(piece, {x, 0, 0});
            x += 5.5f;
        }
    }
};

class SceneryLookTest : public SceneryLook, public ::testing::WithParamInterface<Theme> {};
using SceneryLookStartTest = SceneryLook;

TEST_P(SceneryLookTest, ARowOfPiecesOnTheirBackdrop) {
    const Theme& theme = GetParam();
    BuildRow(theme);
    eng::Camera& camera = MakeCamera(theme.sky);
    camera.orthographicSize = 11.5f;
    // With a half height of 11.5 the view spans -0.5 to 22.5 upwards and, at 16:9, about -3.9 to
    // 36.9 across, which takes in the whole row.
    camera.transform().SetPosition({16.5f, 11, -10});
    EXPECT_GT(Shoot(std::string("shapes_") + theme.name + ".png", theme.sky), 0.2f);
}

TEST_P(SceneryLookTest, ThePlayersViewWithTheSkyDecoration) {
    const Theme& theme = GetParam();
    BuildRow(theme);
    eng::Camera& camera = MakeCamera(theme.sky);
    camera.orthographicSize = 2.85f;
    // Centred on the second piece, which BuildRow puts at x = 8.5.
    camera.transform().SetPosition({8.5f, 6.5f, -10});
    const std::string effect =
        std::string("Other/") + static_cast<char>(theme.name[0] - 'a' + 'A') + (theme.name + 1) + "Bg";
    auto source = engine.resources().Load<eng::Template>(effect);
    ASSERT_NE(source, nullptr);
    // Parented to the camera, so the decoration moves along when the camera goes down for the
    // second picture.
    eng::Instantiate(engine.scene(), *source, &camera.transform());
    EXPECT_GT(Shoot(std::string("shapes_") + theme.name + "_view.png", theme.sky), 0.3f);
    // Down at the ground: the dressing, the feet of the pieces, bark and moss close up.
    camera.transform().SetPosition({6, 1.8f, -10});
    EXPECT_GT(Shoot(std::string("shapes_") + theme.name + "_ground.png", theme.sky), 0.3f);
}

TEST_F(SceneryLookStartTest, TheStartPlatformShownInTheForest) {
    const Theme& theme = kThemes[0];
    BuildRow(theme);
    eng::GameObject* preparation = Spawn("Other/Preparation", {0, 0, 0});
    ASSERT_NE(preparation, nullptr);
    eng::Camera& camera = MakeCamera(theme.sky);
    camera.orthographicSize = 2.85f;
    camera.transform().SetPosition({5.5f, 7, -10});
    auto* display = preparation->GetComponent<PreparationDisplay>();
    ASSERT_NE(display, nullptr);
    const eng::RoutineHandle rising = display->Show(5.5f);
    // The limit of 300 steps keeps a routine that never finishes from hanging the test.
    for (int i = 0; i < 300 && rising.IsRunning(); ++i) engine.Step();
    EXPECT_GT(Shoot("shapes_start.png", theme.sky), 0.3f);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Theme.
void PrintTo(const Theme& theme, std::ostream* out) {
    *out << theme.name;
}

INSTANTIATE_TEST_SUITE_P(Themes, SceneryLookTest, ::testing::ValuesIn(kThemes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vs
