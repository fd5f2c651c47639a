/*
 * Reads JSON objects into a struct through a constexpr field table and checks what ends up in each
 * member and what is logged. Sample has a member for each kind of field, and the fixture supplies
 * a small scene whose objects the reference fields name. Every row of the case table is loaded
 * three times, with the key absent, null and set, and the result is compared as text. Reading
 * comes first and the deferred links are made afterwards, so a sample is complete only once both
 * have run.
 */
#include "engine/resources/field_table.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "tests/resources/test_support.h"

namespace eng {
namespace {

using nlohmann::json;
using resources_test::LogCapture;

enum class Mood { Calm, Wild };
// The enum fields take this table as a template argument, so it has to be a constexpr object at
// namespace scope.
constexpr std::pair<std::string_view, Mood> kMoods[] = {{"Calm", Mood::Calm}, {"Wild", Mood::Wild}};

// Has no data of its own: what counts is which objects carry it, so that a reference can name an
// existing object that lacks the component.
class Marker : public Behaviour {};

// Has its own field table, which Sample's table includes, to show that inherited members are read
// too.
struct Base {
    int level = 3;
};

// One member of every kind, each with a default a read must keep unless the key is valid.
struct Sample : Base {
    bool flag = false;
    int count = 7;
    float speed = 1.5f;
    std::string label = "none";
    Vec2 offset{1, 2};
    Vec3 scale{1, 1, 1};
    Color tint{0.5f, 0.5f, 0.5f, 1};
    Mood mood = Mood::Calm;
    Ref<Marker> marker;
    Ref<Transform> anchor;
    Ref<GameObject> badge;
    std::vector<Ref<Marker>> markers;
    std::array<Ref<GameObject>, 2> slots;
    float renamed = 0;
    float doubled = 0;

    // The value behind it is private, so the table can reach it only through this setter. That
    // covers enum fields bound to a function rather than to a member.
    void SetPace(Mood value) { pace_ = value; }
    Mood pace() const { return pace_; }

private:
    Mood pace_ = Mood::Calm;
};

void ReadDoubled(Sample& s, const json& fields, TemplateContext& context) {
    float read = 0;
    // The value goes through a local, so doubled changes only when ReadFloat accepts the key: 3 is
    // stored as 6, while [] leaves the default.
    if (ReadFloat(fields, "doubled", read, context)) s.doubled = 2 * read;
}

constexpr FieldTable kBaseFields{ENG_FIELD(Base, level)};
// Entries can be another table, a field named after its member, a field with a key of its own or a
// plain function. The member renamed answers only to "alias"; a key "renamed" is ignored without a
// report.
constexpr FieldTable kSampleFields{
    kBaseFields,
    ENG_FIELD(Sample, flag),
    ENG_FIELD(Sample, count),
    ENG_FIELD(Sample, speed),
    ENG_FIELD(Sample, label),
    ENG_FIELD(Sample, offset),
    ENG_FIELD(Sample, scale),
    ENG_FIELD(Sample, tint),
    EnumField<&Sample::mood, kMoods>{"mood"},
    EnumField<&Sample::SetPace, kMoods>{"pace"},
    ENG_FIELD(Sample, marker),
    ENG_FIELD(Sample, anchor),
    ENG_FIELD(Sample, badge),
    ENG_FIELD(Sample, markers),
    ENG_FIELD(Sample, slots),
    Field<&Sample::renamed>{"alias"},
    ReadDoubled,
};

std::string Shown(const GameObject* object) {
    return object ? object->name() : "null";
}
template <class T>
std::string Shown(const Ref<T>& ref) {
    // A Ref<GameObject> is shown by its own name, a component reference by the name of the object
    // that holds it.
    if constexpr (std::is_same_v<T, GameObject>) {
        return Shown(ref.get());
    } else {
        return Shown(ref ? &ref->gameObject() : nullptr);
    }
}
template <class List>
std::string ShownList(const List& refs) {
    std::string text;
    // The comma goes in before each entry but the first. An empty vector gives "", while the fixed
    // array shows its unset slots as "null,null".
    for (const auto& ref : refs) text += (text.empty() ? "" : ",") + Shown(ref);
    return text;
}

class FieldTableTest : public ::testing::Test {
protected:
    // Scene and root are members and exist before this body runs. A and C get a Marker and B does
    // not, so "B" is a valid anchor but an invalid marker.
    FieldTableTest() {
        for (const char* name : {"A", "B", "C"}) scene.CreateObject(name, &root.transform());
        root.transform().Find("A")->gameObject().AddComponent<Marker>();
        root.transform().Find("C")->gameObject().AddComponent<Marker>();
    }

    // Loads the fields into a fresh sample, with its links made.
    Sample Loaded(const json& fields) {
        Sample sample;
        TemplateContext context{resources, root, "Test/Fields"};
        kSampleFields(sample, fields, context);
        // References are filled in by this pass, so it has to run before the sample is returned;
        // without it they would still be null.
        context.RunDeferred();
        return sample;
    }

    // The order of these members matters: the scene is built on time, and root is created in the
    // scene.
    Resources resources{{}};
    Time time;
    Scene scene{time};
    GameObject& root = scene.CreateObject("root");
    LogCapture log;
};

TEST_F(FieldTableTest, ReadsEachKindKeepsDefaultsAndReportsTheKeyAndTemplate) {
    struct Case {
        const char* key;
        const char* value;
        // A list can be kept in part: ["C", "B"] gives "C" with a report, because B has no Marker.
        // The fixed array is all or nothing, so one or three names leave both slots unset.
        std::optional<std::string> read;  // none: the default stays
        bool reported;
        // Lambdas without captures convert to this plain function pointer, so each row can bring
        // its own way of turning a member into text.
        std::string (*show)(const Sample&);
    };
    // clang-format off
    const Case cases[] = {
        {"level", "9", "9", false, [](const Sample& s) { return std::to_string(s.level); }},
        {"level", "\"high\"", {}, true, [](const Sample& s) { return std::to_string(s.level); }},
        {"flag", "true", "1", false, [](const Sample& s) { return std::to_string(s.flag); }},
        {"flag", "1", {}, true, [](const Sample& s) { return std::to_string(s.flag); }},
        {"count", "4", "4", false, [](const Sample& s) { return std::to_string(s.count); }},
        {"count", "4.5", {}, true, [](const Sample& s) { return std::to_string(s.count); }},
        {"speed", "2.5", "2.5", false, [](const Sample& s) { return json(s.speed).dump(); }},
        {"speed", "\"fast\"", {}, true, [](const Sample& s) { return json(s.speed).dump(); }},
        {"label", "\"tag\"", "tag", false, [](const Sample& s) { return s.label; }},
        {"label", "5", {}, true, [](const Sample& s) { return s.label; }},
        {"offset", "[3, 4]", "[3.0,4.0]", false, [](const Sample& s) { return json{s.offset.x, s.offset.y}.dump(); }},
        {"offset", "[3, 4, 5]", {}, true, [](const Sample& s) { return json{s.offset.x, s.offset.y}.dump(); }},
        {"scale", "[2, 3]", "[2.0,3.0,1.0]", false, [](const Sample& s) { return json{s.scale.x, s.scale.y, s.scale.z}.dump(); }},
        {"scale", "{\"x\": 2}", {}, true, [](const Sample& s) { return json{s.scale.x, s.scale.y, s.scale.z}.dump(); }},
        {"tint", "\"#ff0000\"", "[1.0,0.0,0.0,1.0]", false, [](const Sample& s) { return json{s.tint.r, s.tint.g, s.tint.b, s.tint.a}.dump(); }},
        {"tint", "[2, 0, 0]", {}, true, [](const Sample& s) { return json{s.tint.r, s.tint.g, s.tint.b, s.tint.a}.dump(); }},
        {"mood", "\"Wild\"", "1", false, [](const Sample& s) { return std::to_string(static_cast<int>(s.mood)); }},
        {"mood", "\"Angry\"", {}, true, [](const Sample& s) { return std::to_string(static_cast<int>(s.mood)); }},
        {"pace", "\"Wild\"", "1", false, [](const Sample& s) { return std::to_string(static_cast<int>(s.pace())); }},
        {"pace", "2", {}, true, [](const Sample& s) { return std::to_string(static_cast<int>(s.pace())); }},
        {"marker", "\"A\"", "A", false, [](const Sample& s) { return Shown(s.marker); }},
        {"marker", "\"B\"", {}, true, [](const Sample& s) { return Shown(s.marker); }},
        {"marker", "\"Nowhere\"", {}, true, [](const Sample& s) { return Shown(s.marker); }},
        {"anchor", "\"B\"", "B", false, [](const Sample& s) { return Shown(s.anchor); }},
        {"anchor", "[\"B\"]", {}, true, [](const Sample& s) { return Shown(s.anchor); }},
        {"badge", "\"C\"", "C", false, [](const Sample& s) { return Shown(s.badge); }},
        {"badge", "\"Nowhere\"", {}, true, [](const Sample& s) { return Shown(s.badge); }},
        {"markers", "[\"C\", \"A\"]", "C,A", false, [](const Sample& s) { return ShownList(s.markers); }},
        {"markers", "[\"C\", \"B\"]", "C", true, [](const Sample& s) { return ShownList(s.markers); }},
        {"markers", "[\"A\", 4]", "A", true, [](const Sample& s) { return ShownList(s.markers); }},
        {"markers", "\"A\"", {}, true, [](const Sample& s) { return ShownList(s.markers); }},
        {"slots", "[\"B\", \"A\"]", "B,A", false, [](const Sample& s) { return ShownList(s.slots); }},
        {"slots", "[\"B\", null]", "B,null", false, [](const Sample& s) { return ShownList(s.slots); }},
        {"slots", "[\"B\"]", {}, true, [](const Sample& s) { return ShownList(s.slots); }},
        {"slots", "[\"B\", \"A\", \"C\"]", {}, true, [](const Sample& s) { return ShownList(s.slots); }},
        {"alias", "2", "2.0", false, [](const Sample& s) { return json(s.renamed).dump(); }},
        {"renamed", "2", {}, false, [](const Sample& s) { return json(s.renamed).dump(); }},
        {"doubled", "3", "6.0", false, [](const Sample& s) { return json(s.doubled).dump(); }},
        {"doubled", "[]", {}, true, [](const Sample& s) { return json(s.doubled).dump(); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + ": " + c.value);
        // Taken from an untouched Sample, so the rows need not repeat the defaults declared there.
        const std::string byDefault = c.show(Sample{});
        EXPECT_EQ(c.show(Loaded(json::object())), byDefault) << "an absent key keeps the default";
        // The nested braces build an object with one key, not an array, because the inner pair
        // starts with a string.
        EXPECT_EQ(c.show(Loaded(json{{c.key, nullptr}})), byDefault) << "a null keeps the default";
        EXPECT_TRUE(log.lines().empty()) << log.Text();

        // A row without an expected value falls back to the default, which must survive a value of
        // the wrong type or length.
        EXPECT_EQ(c.show(Loaded(json{{c.key, json::parse(c.value)}})), c.read.value_or(byDefault));
        if (c.reported) {
            // An ASSERT, because the next lines index the first entry. It also limits a bad value
            // to a single report.
            ASSERT_EQ(log.lines().size(), 1u) << log.Text();
            // The quotes belong to the search, so a report about 'markers' cannot pass for one
            // about 'marker'.
            EXPECT_NE(log.lines()[0].find("'" + std::string(c.key) + "'"), std::string::npos) << log.lines()[0];
            EXPECT_NE(log.lines()[0].find("Template 'Test/Fields'"), std::string::npos) << log.lines()[0];
        } else {
            EXPECT_TRUE(log.lines().empty()) << log.Text();
        }
        // The next row starts by expecting an empty log, so this row's report has to go first.
        log.Clear();
    }
}

}  // namespace
}  // namespace eng
