/*
 * Checks how JSON values become engine values. ConvertJson is tried directly and must return false
 * without touching its output when the value has the wrong shape. The Read functions look a field
 * up by name, stay silent if it is absent or null, and report a wrong shape through a
 * TemplateContext, whose log lines the fixture captures.
 */
#include "engine/resources/json_fields.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "tests/resources/test_support.h"

namespace eng {
namespace {

using nlohmann::json;
using resources_test::LogCapture;

TEST(JsonFieldsTest, ColoursFromArraysAndHexStrings) {
    // Three components get alpha 1, and values above 1 are refused, so [255, 0, 0] is no colour.
    // Hex text needs the "#" and six or eight digits: "40" at the end is alpha 64. "#-f8000" has
    // the right length, so its sign must be caught by checking the characters.
    const struct {
        const char* value;
        std::optional<Color> expected;
    } cases[] = {
        {R"([0.5, 0.25, 1])", Color{0.5f, 0.25f, 1, 1}},
        {R"([0, 0, 0, 0.5])", Color{0, 0, 0, 0.5f}},
        {R"("#ff8000")", Color::FromBytes(255, 128, 0)},
        {R"("#FF800040")", Color::FromBytes(255, 128, 0, 64)},
        {R"([255, 0, 0])", std::nullopt},
        {R"([1, 0])", std::nullopt},
        {R"([1, 0, "0"])", std::nullopt},
        {R"("#ff80")", std::nullopt},
        {R"("#gg8000")", std::nullopt},
        {R"("ff8000ff")", std::nullopt},
        {R"("#-f8000")", std::nullopt},
        {R"("red")", std::nullopt},
    };
    for (const auto& c : cases) {
        // A colour that no case produces, so a failed conversion that wrote even one component
        // would show.
        const Color sentinel{0.1f, 0.2f, 0.3f, 0.4f};
        Color out = sentinel;
        EXPECT_EQ(ConvertJson(json::parse(c.value), out), c.expected.has_value()) << c.value;
        EXPECT_EQ(out, c.expected.value_or(sentinel)) << c.value;
    }
}

TEST(JsonFieldsTest, NumbersAndVectors) {
    int integer = 7;
    // A number written with a decimal point is accepted if it is whole. In the list below, 1e12 is
    // whole too but doesn't fit an int.
    EXPECT_TRUE(ConvertJson(json(3.0), integer));
    EXPECT_EQ(integer, 3);
    for (const char* bad : {"3.5", "1e12", "\"3\"", "true"}) {
        EXPECT_FALSE(ConvertJson(json::parse(bad), integer)) << bad;
    }
    EXPECT_EQ(integer, 3);

    float number = 0;
    EXPECT_TRUE(ConvertJson(json(4), number));
    EXPECT_EQ(number, 4.0f);

    Vec3 scale{1, 1, 1};
    EXPECT_TRUE(ConvertJson(json::parse("[2, 3]"), scale));
    EXPECT_EQ(scale, Vec3(2, 3, 1)) << "[x, y] keeps z";
    EXPECT_FALSE(ConvertJson(json::parse("[1, 2, 3, 4]"), scale));

    // Unlike Vec3 above, which takes two numbers, Vec2 doesn't accept a surplus one.
    Vec2 point;
    EXPECT_FALSE(ConvertJson(json::parse("[1, 2, 3]"), point));
    EXPECT_FALSE(ConvertJson(json::parse(R"({"x": 1, "y": 2})"), point));
}

class JsonFieldsContextTest : public ::testing::Test {
protected:
    // The order of these members matters: the scene is built from the time, the root from the
    // scene, and the context from the resources and the root.
    Resources resources{{}};
    Time time;
    Scene scene{time};
    GameObject& root = scene.CreateObject("root");
    TemplateContext context{resources, root, "Role/Test"};
    LogCapture log;
};

TEST_F(JsonFieldsContextTest, AbsentOrNullFieldsKeepTheValueQuietly) {
    const json fields = json::parse(R"({"speed": null})");
    float speed = 2;
    EXPECT_FALSE(ReadFloat(fields, "speed", speed, context));
    EXPECT_FALSE(ReadFloat(fields, "missing", speed, context));
    // An array has no named fields, so the lookup counts as absent and not as an error.
    EXPECT_FALSE(ReadFloat(json::array(), "speed", speed, context));
    EXPECT_EQ(speed, 2);
    EXPECT_TRUE(log.lines().empty()) << log.Text();
}

TEST_F(JsonFieldsContextTest, WrongShapeIsReportedWithFieldAndTemplate) {
    // A number is not taken as a bool, not even 1, nor turned into text.
    const json fields = json::parse(R"({"flag": 1, "name": 5})");
    bool flag = false;
    std::string name = "kept";
    EXPECT_FALSE(ReadBool(fields, "flag", flag, context));
    EXPECT_FALSE(ReadString(fields, "name", name, context));
    EXPECT_EQ(name, "kept");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[1].find("'name'"), std::string::npos) << log.lines()[1];
    EXPECT_NE(log.lines()[1].find("Role/Test"), std::string::npos) << log.lines()[1];
}

TEST_F(JsonFieldsContextTest, QuietContextReportsNothing) {
    TemplateContext quiet(resources, root, "Role/Test", true);
    float speed = 2;
    // The same kind of mistake logs a line with an ordinary context. The last constructor argument
    // silences it, while the result is still false.
    EXPECT_FALSE(ReadFloat(json::parse(R"({"speed": "fast"})"), "speed", speed, quiet));
    EXPECT_TRUE(log.lines().empty()) << log.Text();
}

}  // namespace
}  // namespace eng
