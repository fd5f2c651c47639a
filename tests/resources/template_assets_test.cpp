/*
 * Checks that a template keeps alive the assets its components loaded. Framed loads a Picture
 * through the template context while its fields are read, and the loader counts its calls, so a
 * second call means that the picture had been released in between. The case removes the owners one
 * after another and unloads after each stage.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "tests/resources/test_support.h"

namespace eng {
namespace {

struct Picture {
    std::string name;
};

// A component that loads an asset by path, as a sprite renderer does.
struct Framed : Behaviour {
    std::shared_ptr<Picture> picture;
};

TEST(TemplateAssetsTest, AssetsOfATemplateStayLoadedWhileTheTemplateLives) {
    resources_test::TempFolder folder;
    folder.Write("Things/Frame.json", R"({"components": [{"type": "Framed", "picture": "Pictures/cat"}]})");
    Resources resources(std::vector<std::filesystem::path>{folder.path()});
    int loads = 0;
    resources.RegisterLoader<Picture>([&loads](Resources&, std::string_view path) {
        ++loads;
        return std::make_shared<Picture>(Picture{std::string(path)});
    });
    resources.components().Register<Framed>("Framed", [](Framed& f, const nlohmann::json& fields, TemplateContext& c) {
        std::string path;
        if (ReadString(fields, "picture", path, c)) f.picture = c.resources().Load<Picture>(path);
    });
    Time time;
    Scene scene(time);
    auto frame = resources.Load<Template>("Things/Frame");
    ASSERT_TRUE(frame);
    GameObject* made = Instantiate(scene, *frame, nullptr, {});
    ASSERT_NE(made, nullptr);
    // With the instance gone, its shared_ptr no longer holds the picture. Only the template can
    // now keep it through the unload.
    scene.Destroy(made);
    scene.EndFrame();
    resources.UnloadUnusedAssets();
    Instantiate(scene, *frame, nullptr, {});
    EXPECT_EQ(loads, 1) << "the picture was kept for the template, not loaded again";
    frame.reset();
    // The second instance also holds the picture, so it has to go along with the template before
    // the unload can release it.
    scene.UnloadNonPersistent();
    resources.UnloadUnusedAssets();
    resources.Load<Picture>("Pictures/cat");
    EXPECT_EQ(loads, 2) << "released with the template";
}

}  // namespace
}  // namespace eng
