/*
 * Loads JSON into a component through its field table and checks, for each kind of member, the
 * value read, the default kept and the problem logged. Each case loads a fresh Kit twice, first
 * from an empty object and then with one key, and compares the results as text. The fixture
 * provides one real template file in a temporary folder and loaders that accept paths under Art/.
 * The log is shared by the cases, so each one must leave it empty for the next.
 */
#include "game/flow/template_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "tests/resources/test_support.h"

namespace vs {
namespace {

using nlohmann::json;

// A component's members of the game's own kinds.
struct Kit {
    TemplateRef effect;
    std::vector<TemplateRef> parts;
    SpriteRef icon;
    std::vector<SpriteRef> faces;
    SoundItem sound;
};

// The member's name doubles as its JSON key, which is why the cases below can name a member by a
// string.
constexpr eng::FieldTable kKitFields{ENG_FIELD(Kit, effect), ENG_FIELD(Kit, parts), ENG_FIELD(Kit, icon),
                                     ENG_FIELD(Kit, faces), ENG_FIELD(Kit, sound)};

class TemplateFieldsTest : public ::testing::Test {
protected:
    TemplateFieldsTest() {
        folder.Write("Things/Spark.json", R"({"name": "Spark"})");
        // Only the paths under Art/ load; the rest fail as a missing file would.
        resources.RegisterLoader<eng::Sprite>([this](eng::Resources&, std::string_view path) {
            std::shared_ptr<eng::Sprite> sprite;
            if (Loadable(path)) {
                sprite = std::make_shared<eng::Sprite>(nullptr, eng::Rect{0, 0, 1, 1});
                // A sprite does not tell its path here, so the loader notes it by address and
                // NameOf looks it up.
                sprites.emplace_back(sprite.get(), std::string(path));
            }
            return sprite;
        });
        resources.RegisterLoader<eng::AudioClip>([](eng::Resources&, std::string_view path) {
            // The clip is given its path as its name, so the sound cases can read it back without
            // such a list.
            return Loadable(path) ? std::make_shared<eng::AudioClip>(std::string(path), 1.0f) : nullptr;
        });
    }

    static bool Loadable(std::string_view path) { return path.starts_with("Art/"); }
    std::string NameOf(const SpriteRef& sprite) const {
        for (const auto& [asset, name] : sprites) {
            if (asset == sprite.get()) return name;
        }
        return "null";
    }

    // The name Test/Kit is what a report has to mention. A new Kit per call keeps one load from
    // hiding what the next fails to set.
    Kit Loaded(const json& fields) {
        Kit kit;
        eng::TemplateContext context{resources, root, "Test/Kit"};
        kKitFields(kit, fields, context);
        return kit;
    }

    // The order of the members matters: resources needs the folder's path, the scene needs the
    // time, and the root object needs the scene.
    eng::resources_test::TempFolder folder;
    eng::Resources resources{std::vector<std::filesystem::path>{folder.path()}};
    std::vector<std::pair<const void*, std::string>> sprites;
    eng::Time time;
    eng::Scene scene{time};
    eng::GameObject& root = scene.CreateObject("root");
    eng::resources_test::LogCapture log;
};

std::string Shown(const TemplateRef& t) {
    return t ? t->name() : "null";
}

TEST_F(TemplateFieldsTest, ReadsEachKindKeepsDefaultsAndReportsTheKeyAndTemplate) {
    struct Case {
        const char* key;
        const char* value;
        std::optional<std::string> read;  // none: the default stays
        bool reported;
        std::function<std::string(const Kit&)> show;
    };
    const auto effect = [](const Kit& k) { return Shown(k.effect); };
    const auto parts = [](const Kit& k) {
        std::string text;
        for (const TemplateRef& part : k.parts) text += (text.empty() ? "" : ",") + Shown(part);
        return text;
    };
    const auto icon = [this](const Kit& k) { return NameOf(k.icon); };
    const auto faces = [this](const Kit& k) {
        std::string text;
        for (const SpriteRef& face : k.faces) text += (text.empty() ? "" : ",") + NameOf(face);
        return text;
    };
    // Dumping the volume as JSON gives short, fixed text such as 0.5 or 1.0 to compare with.
    const auto sound = [](const Kit& k) {
        return (k.sound.clip ? k.sound.clip->name() : "silent") + "@" + json(k.sound.volume).dump();
    };
    // Bad list elements are treated by kind. Three template entries with two bad ones leave two
    // places, the good one and a null, while three sprite entries keep three places with null for
    // both bad ones. A list given as a plain string is refused whole, but a sound given as a
    // string is read as its clip at volume 1.
    const Case cases[] = {
        {"effect", R"("Things/Spark")", "Things/Spark", false, effect},
        {"effect", R"("Things/Missing")", {}, true, effect},
        {"effect", "5", {}, true, effect},
        {"parts", R"(["Things/Spark", "Things/Spark"])", "Things/Spark,Things/Spark", false, parts},
        {"parts", R"(["Things/Spark", 3, "Things/Missing"])", "Things/Spark,null", true, parts},
        {"parts", R"("Things/Spark")", {}, true, parts},
        {"icon", R"("Art/flag")", "Art/flag", false, icon},
        {"icon", "[]", {}, true, icon},
        {"faces", R"(["Art/a", "Art/b"])", "Art/a,Art/b", false, faces},
        {"faces", R"(["Art/a", "Missing/b", 2])", "Art/a,null,null", true, faces},
        {"faces", "{}", {}, true, faces},
        {"sound", R"({"clip": "Art/pop", "volume": 0.5})", "Art/pop@0.5", false, sound},
        {"sound", R"("Art/pop")", "Art/pop@1.0", false, sound},
        {"sound", "5", {}, true, sound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + ": " + c.value);
        // Taken from an untouched Kit, so the test does not repeat the defaults and still holds if
        // they change.
        const std::string byDefault = c.show(Kit{});
        EXPECT_EQ(c.show(Loaded(json::object())), byDefault) << "an absent key keeps the default";
        EXPECT_TRUE(log.lines().empty()) << log.Text();

        EXPECT_EQ(c.show(Loaded(json{{c.key, json::parse(c.value)}})), c.read.value_or(byDefault));
        bool named = false;
        for (const std::string& line : log.lines()) {
            // Key and template must stand in the same line; two lines with one each would not help
            // to find the mistake.
            named = named || (line.find(c.key) != std::string::npos && line.find("Test/Kit") != std::string::npos);
        }
        // Equality checks both directions: a bad value must be reported, and a good one must not
        // be.
        EXPECT_EQ(named, c.reported) << log.Text();
        log.Clear();
    }
}

}  // namespace
}  // namespace vs
