/*
 * Follows templates from JSON text to live objects. The fixture's Load writes a file and reads it
 * back through Resources, Instantiate builds the tree in the scene, and Probe records what was in
 * place when it woke. The cases cover overrides of nested templates, references between objects,
 * bad input and the depth limit. Component types and the named layer are registered in the
 * fixture's constructor, before a template can mention them. Problems are expected as log lines,
 * so several cases check their exact number.
 */
#include "engine/resources/template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
#include "tests/resources/test_support.h"

namespace eng {
namespace {

using resources_test::LogCapture;
using resources_test::TempFolder;
using ::testing::AllOf;
using ::testing::HasSubstr;

enum class Mode { Calm, Wild };
// The names accepted for a Mode in JSON. A name outside the table, such as "Berserk", leaves the
// field at its old value.
constexpr std::pair<std::string_view, Mode> kModes[] = {{"Calm", Mode::Calm}, {"Wild", Mode::Wild}};

// Records what it saw when it woke, to show the order in which instantiation fills things in.
class Probe : public Behaviour {
public:
    // These defaults are part of what is tested: a field that is absent or unreadable keeps the
    // value given here.
    float speed = 1;
    Color tint;
    Mode mode = Mode::Calm;
    std::string label;
    Transform* target = nullptr;
    Ref<Probe> partner;

    // Snapshots taken in Awake. Looking at target or partner after Instantiate could not show
    // whether they were set before or after waking.
    bool awoken = false;
    bool targetSetAtAwake = false;
    bool partnerSetAtAwake = false;
    std::size_t objectsAtAwake = 0;
    void Awake() override {
        awoken = true;
        targetSetAtAwake = target != nullptr;
        partnerSetAtAwake = static_cast<bool>(partner);
        objectsAtAwake = scene().objectCount();
    }
};

class Marker : public Behaviour {};

// Each reader leaves its value alone when the field is absent or bad and reports bad ones through
// the context, so no results are checked here. The last two resolve paths that start at the
// template's root, where an empty path means the root itself.
void LoadProbe(Probe& probe, const nlohmann::json& fields, TemplateContext& context) {
    ReadFloat(fields, "speed", probe.speed, context);
    ReadColor(fields, "tint", probe.tint, context);
    ReadEnum(fields, "mode", probe.mode, kModes, context);
    ReadString(fields, "label", probe.label, context);
    ReadObjectRef(fields, "target", probe.target, context);
    ReadComponentRef<Probe>(fields, "partner", probe.partner, context);
}

class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        // Defined before any load, as a template refers to this layer by name and expects the
        // number 8.
        Layers::Define(8, "Linkable");
        resources.components().Register<Probe>("Probe", LoadProbe);
        resources.components().Register<Marker>("Marker");
    }
    // Use a new path for each text. Resources caches both loaded assets and failures, so a second
    // text under the same path would not be read.
    std::shared_ptr<Template> Load(const std::string& path, std::string_view json) {
        folder.Write(path + ".json", json);
        return resources.Load<Template>(path);
    }
    Transform& Child(GameObject& object, std::string_view path) {
        Transform* found = object.transform().Find(path);
        EXPECT_TRUE(found) << path;
        // Falls back to the object's own transform after recording the failure, so the caller
        // still gets a valid reference and the test can go on.
        return found ? *found : object.transform();
    }

    // The order matters: resources needs the folder's path and scene needs time, so each stands
    // after what it is built from.
    TempFolder folder;
    Resources resources{{folder.path()}};
    Time time;
    Scene scene{time};
    LogCapture log;
};

TEST_F(TemplateTest, BuildsTheTreeWithNamesTransformsAndFlags) {
    auto ninja = Load("Role/Ninja", R"({
        "layer": "Linkable", "tag": "Player", "scale": [2, 2],
        "components": [{"type": "Marker"}],
        "children": [
            {"name": "Body", "position": [0, 1, -0.5], "rotation": 90,
             "children": [{"name": "Head", "position": [0, 0.5]}]},
            {"name": "Shadow", "active": false, "layer": 5, "components": [{"type": "Probe"}]}
        ]})");
    ASSERT_TRUE(ninja);
    GameObject& parent = scene.CreateObject("World");
    parent.transform().SetLocalPosition({1, 1, 0});

    GameObject* root = Instantiate(scene, *ninja, &parent.transform(), {10, 2, 0});
    ASSERT_TRUE(root);
    // The file gives no name, so the last part of its path is used.
    EXPECT_EQ(root->name(), "Ninja");
    EXPECT_EQ(root->transform().parent(), &parent.transform());
    // The parent stands at (1, 1, 0), so the root's local position has to come out as (9, 1, 0).
    EXPECT_EQ(root->transform().position(), Vec3(10, 2, 0)) << "the position is a world position";
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_TRUE(root->GetComponent<Marker>());

    Transform& body = Child(*root, "Body");
    EXPECT_EQ(body.localPosition(), Vec3(0, 1, -0.5f));
    EXPECT_EQ(body.localRotation(), 90);
    // Head's offset (0, 0.5) turned by 90 degrees is (-0.5, 0). Adding Body's (0, 1) gives (-0.5,
    // 1), the root's scale of 2 makes that (-1, 2), and the root's position (10, 2) brings it to
    // (9, 4).
    const Vec3 head = Child(*root, "Body/Head").position();
    EXPECT_NEAR(head.x, 9, 1e-5) << "rotated by Body, scaled by the root";
    EXPECT_NEAR(head.y, 4, 1e-5);

    GameObject& shadow = Child(*root, "Shadow").gameObject();
    EXPECT_FALSE(shadow.activeSelf());
    EXPECT_EQ(shadow.layer(), 5);
    EXPECT_FALSE(shadow.GetComponent<Probe>()->awoken) << "inactive objects do not wake";
    EXPECT_TRUE(log.lines().empty()) << log.Text();
}

// Both children nest the same template but override different fields. The overrides must therefore
// belong to the nesting entry and leave the shared template unchanged.
TEST_F(TemplateTest, NestedTemplateTakesTheOverridesBesideIt) {
    Load("Other/Dust", R"({
        "name": "Dust", "position": [5, 5], "scale": [3, 3],
        "components": [{"type": "Probe", "target": "Puff"}],
        "children": [{"name": "Puff"}]})");
    auto burst = Load("Effects/Burst", R"({"children": [
        {"template": "Other/Dust", "name": "Smoke", "position": [1, 0]},
        {"template": "Other/Dust", "active": false}]})");
    ASSERT_TRUE(burst);

    GameObject* root = Instantiate(scene, *burst, nullptr, {0, 0, 0});
    ASSERT_EQ(root->transform().childCount(), 2u);
    GameObject& smoke = root->transform().GetChild(0)->gameObject();
    EXPECT_EQ(smoke.name(), "Smoke");
    EXPECT_EQ(smoke.transform().localPosition(), Vec3(1, 0, 0));
    // The file gives two numbers for the scale, and z stays 1.
    EXPECT_EQ(smoke.transform().localScale(), Vec3(3, 3, 1)) << "not overridden: the nested value";
    EXPECT_TRUE(smoke.activeSelf());
    // The file says "Puff"; seen from the root of Burst the same object would be "Smoke/Puff".
    EXPECT_EQ(smoke.GetComponent<Probe>()->target, &Child(smoke, "Puff"))
        << "paths inside a nested template start at its own root";

    GameObject& dust = root->transform().GetChild(1)->gameObject();
    // This entry overrides only the active flag, so name and position come from the nested
    // template.
    EXPECT_EQ(dust.name(), "Dust");
    EXPECT_EQ(dust.transform().localPosition(), Vec3(5, 5, 0));
    EXPECT_FALSE(dust.activeSelf());
    EXPECT_FALSE(dust.GetComponent<Probe>()->awoken);
}

TEST_F(TemplateTest, RootMayNestAnotherTemplateAsAVariant) {
    Load("Other/Dust", R"({"name": "Dust", "position": [5, 5], "components": [{"type": "Marker"}]})");
    auto big = Load("Other/BigDust", R"({"template": "Other/Dust", "scale": [4, 4]})");
    ASSERT_TRUE(big);
    GameObject* root = Instantiate(scene, *big);
    // The nested template's name goes before the file's own name, BigDust.
    EXPECT_EQ(root->name(), "Dust");
    EXPECT_EQ(root->transform().localPosition(), Vec3(5, 5, 0)) << "without a position the template's own";
    EXPECT_EQ(root->transform().localScale(), Vec3(4, 4, 1));
    EXPECT_TRUE(root->GetComponent<Marker>());
}

// Root and Body refer to each other. Whichever is created first, its partner does not exist yet,
// so references can be resolved only after the tree is built, and waking has to come after that.
TEST_F(TemplateTest, FieldsAndReferencesAreInPlaceBeforeAnyComponentWakes) {
    auto tree = Load("Role/Linked", R"({
        "components": [{"type": "Probe", "speed": 2.5, "tint": "#ff000080", "mode": "Wild",
                        "label": "root", "target": "Body/Head", "partner": "Body"}],
        "children": [{"name": "Body", "components": [{"type": "Probe", "partner": ""}],
                      "children": [{"name": "Head"}]}]})");
    ASSERT_TRUE(tree);
    GameObject* root = Instantiate(scene, *tree, nullptr, {});
    const Probe& probe = *root->GetComponent<Probe>();
    EXPECT_EQ(probe.speed, 2.5f);
    // The last pair of digits is alpha: hexadecimal 80 is 128.
    EXPECT_EQ(probe.tint, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(probe.mode, Mode::Wild);
    EXPECT_EQ(probe.label, "root");
    EXPECT_EQ(probe.target, &Child(*root, "Body/Head"));
    EXPECT_EQ(probe.partner.get(), Child(*root, "Body").gameObject().GetComponent<Probe>());
    EXPECT_TRUE(probe.awoken);
    EXPECT_TRUE(probe.targetSetAtAwake);
    EXPECT_TRUE(probe.partnerSetAtAwake);
    // The root, Body and Head.
    EXPECT_EQ(probe.objectsAtAwake, 3u) << "the whole tree existed";
    EXPECT_EQ(Child(*root, "Body").gameObject().GetComponent<Probe>()->partner.get(), &probe) << "\"\" is the root";
    EXPECT_TRUE(log.lines().empty()) << log.Text();
}

TEST_F(TemplateTest, UnknownComponentIsReportedOnceAndTheRestIsBuilt) {
    auto tree = Load("Other/Sparkly", R"({"components": [{"type": "Sparkle"}, {"type": "Marker"}],
                                         "children": [{"name": "Child"}]})");
    ASSERT_TRUE(tree);
    // The unknown type is reported by the load, before anything is instantiated. The two instances
    // below then skip it silently.
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_THAT(log.lines()[0], AllOf(HasSubstr("Other/Sparkly"), HasSubstr("Sparkle")));
    for (int instance = 0; instance < 2; ++instance) {
        GameObject* root = Instantiate(scene, *tree, nullptr, {});
        EXPECT_TRUE(root->GetComponent<Marker>());
        EXPECT_TRUE(root->transform().Find("Child"));
    }
    EXPECT_EQ(log.lines().size(), 1u) << log.Text();
}

// Each of the four fields has a value of the wrong kind or one that matches nothing. Every field
// fails by itself, giving one line per field, and the component is still created.
TEST_F(TemplateTest, BadFieldsKeepDefaultsAndOnlyTheFirstInstanceReportsThem) {
    auto tree = Load("Role/Broken", R"({"components": [
        {"type": "Probe", "speed": "fast", "tint": [2, 0, 0], "mode": "Berserk", "target": "Nope"}]})");
    ASSERT_TRUE(tree);
    const Probe& probe = *Instantiate(scene, *tree, nullptr, {})->GetComponent<Probe>();
    EXPECT_EQ(probe.speed, 1);
    EXPECT_EQ(probe.tint, Color::White());
    EXPECT_EQ(probe.mode, Mode::Calm);
    EXPECT_EQ(probe.target, nullptr);
    ASSERT_EQ(log.lines().size(), 4u) << log.Text();
    for (std::string_view field : {"speed", "tint", "mode", "target"}) {
        // The quotes belong to the search, so a field name that merely occurs inside other text
        // does not count.
        EXPECT_THAT(log.Text(), HasSubstr("'" + std::string(field) + "'"));
    }
    for (const std::string& line : log.lines()) EXPECT_THAT(line, AllOf(HasSubstr("Role/Broken"), HasSubstr("Probe")));

    Instantiate(scene, *tree, nullptr, {});
    EXPECT_EQ(log.lines().size(), 4u) << log.Text();
}

// The first text is valid JSON but an array; the second is not JSON at all.
TEST_F(TemplateTest, FileThatIsNotAJsonObjectBuildsNothing) {
    for (std::string_view text : {"[1, 2]", "{ \"name\": oops }"}) {
        SCOPED_TRACE(text);
        // The text lengths give the paths Broken/6 and Broken/16. With a shared path, the
        // remembered failure of the first text would answer for the second.
        const std::string path = "Broken/" + std::to_string(text.size());
        log.Clear();
        EXPECT_EQ(Load(path, text), nullptr);
        ASSERT_EQ(log.lines().size(), 1u) << log.Text();
        EXPECT_THAT(log.lines()[0], HasSubstr(path));
    }
    EXPECT_EQ(scene.objectCount(), 0u);
}

// An object with `levels` objects on its only path down, innermost last.
std::string Chain(int levels, std::string_view innermost = "{}") {
    std::string text;
    // Runs levels - 1 times, because innermost is a level itself. Three levels give {"children":
    // [{"children": [{}]}]}.
    for (int i = 1; i < levels; ++i) text += "{\"children\": [";
    text += innermost;
    for (int i = 1; i < levels; ++i) text += "]}";
    return text;
}

// Tries both sides of the limit, then a depth far beyond it that has to be refused with one log
// line like any other.
TEST_F(TemplateTest, TreeDeeperThanTheLimitBuildsNothing) {
    const struct {
        const char* path;
        int levels;
        bool builds;
    } cases[] = {{"Deep/AtTheLimit", Template::kMaxDepth, true},
                 {"Deep/OneTooMany", Template::kMaxDepth + 1, false},
                 {"Deep/Thousands", 20000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        log.Clear();
        const std::shared_ptr<Template> tree = Load(c.path, Chain(c.levels));
        EXPECT_EQ(tree != nullptr, c.builds);
        if (tree) {
            EXPECT_EQ(tree->depth(), c.levels);
            EXPECT_TRUE(log.lines().empty()) << log.Text();
            continue;
        }
        ASSERT_EQ(log.lines().size(), 1u) << log.Text();
        // The limit is written out as a number here, so a change to kMaxDepth needs a change to
        // this text.
        EXPECT_THAT(log.lines()[0], AllOf(HasSubstr(c.path), HasSubstr("64")));
    }
}

// A nesting entry and the root of the template it names are one object, so they count as one
// level. With a limit of 64, Inner has 33 levels; Outer reaches 33 + 33 - 1 = 65 and is refused,
// while Fits reaches 32 + 33 - 1 = 64 and loads.
TEST_F(TemplateTest, NestedTemplatesCountTowardsTheDepth) {
    const int half = Template::kMaxDepth / 2;
    ASSERT_NE(Load("Deep/Inner", Chain(half + 1)), nullptr);
    log.Clear();
    EXPECT_EQ(Load("Deep/Outer", Chain(half + 1, R"({"template": "Deep/Inner"})")), nullptr);
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_THAT(log.lines()[0], HasSubstr("Deep/Outer"));
    const std::shared_ptr<Template> fits = Load("Deep/Fits", Chain(half, R"({"template": "Deep/Inner"})"));
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(fits->depth(), Template::kMaxDepth);
    GameObject* built = Instantiate(scene, *fits, nullptr, {});
    // One object per level, which confirms that nesting adds no extra object.
    EXPECT_EQ(scene.objectCount(), static_cast<std::size_t>(Template::kMaxDepth));
    EXPECT_NE(built, nullptr);
}

}  // namespace
}  // namespace eng
