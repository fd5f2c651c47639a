/*
 * Runs Resources against real files in a scratch folder and checks lookup order, caching,
 * unloading, path checks and template cycles. The fixture sets up two roots and a log recorder; a
 * case writes files, calls Load, then compares the returned pointer, a loader's call count or the
 * captured lines. Files are written before their path is first loaded, because a failed load is
 * remembered and would hide a file added later.
 */
#include "engine/resources/resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/resources/template.h"
#include "engine/resources/text_assets.h"
#include "tests/resources/test_support.h"

namespace eng {
namespace {

using resources_test::LogCapture;
using resources_test::TempFolder;
using ::testing::AllOf;
using ::testing::HasSubstr;

class ResourcesTest : public ::testing::Test {
protected:
    // Members are built in this order: the roots need the folder's path and resources needs the
    // roots. The folder is destroyed after them.
    TempFolder folder;
    std::filesystem::path first = folder.path() / "first";
    std::filesystem::path second = folder.path() / "second";
    // The order of the roots is their search priority. Neither directory exists yet at this point;
    // Write creates them later.
    Resources resources{{first, second}};
    LogCapture log;
};

// The root is decided before the extension: both files in first beat the one in second, and within
// first .json comes before .xml.
TEST_F(ResourcesTest, EarlierRootsWinThenEarlierExtensions) {
    folder.Write("second/Save/save.txt", "second txt");
    folder.Write("first/Save/save.xml", "first xml");
    folder.Write("first/Save/save.json", "first json");
    auto text = resources.Load<TextAsset>("Save/save");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "first json");
    EXPECT_TRUE(log.lines().empty()) << log.Text();
}

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        // Copied into a string at once, since the setenv below may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) previous_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    // An empty previous_ means the variable was not set, which is different from being set to an
    // empty string, so it is removed.
    ~ScopedEnvironment() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a literal does.
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(ResourcesEnvironmentTest, EnvironmentFolderIsSearchedFirst) {
    TempFolder folder;
    folder.Write("env/Config/MapConfig.json", R"({"from": "env"})");
    folder.Write("given/Config/MapConfig.json", R"({"from": "given"})");
    // Must be in place before resources is built. That rules out the fixture, whose Resources
    // member exists before a test body starts.
    ScopedEnvironment environment("VINESWING_RESOURCES", (folder.path() / "env").string());
    Resources resources({folder.path() / "given"});
    ASSERT_EQ(resources.roots().size(), 2u);
    auto json = resources.Load<JsonAsset>("Config/MapConfig");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->value["from"], "env");
}

TEST_F(ResourcesTest, MissingAssetLogsOnceNamingPathAndType) {
    for (int call = 0; call < 3; ++call) EXPECT_EQ(resources.Load<Template>("Role/Nobody"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_THAT(log.lines()[0], AllOf(HasSubstr("Role/Nobody"), HasSubstr("Template")));
}

TEST_F(ResourcesTest, FailedLoadIsRememberedWithoutCallingTheLoaderAgain) {
    struct Clip {};
    int calls = 0;
    // Counting calls tells a remembered failure from a repeated attempt, as Load returns null in
    // both cases.
    resources.RegisterLoader<Clip>([&calls](Resources&, std::string_view) -> std::shared_ptr<Clip> {
        ++calls;
        return nullptr;
    });
    for (int call = 0; call < 3; ++call) resources.Load<Clip>("Sound/none");
    EXPECT_EQ(calls, 1);

    // Registering again for the same type replaces the loader and drops the remembered null;
    // otherwise this path would stay missing.
    resources.RegisterLoader<Clip>([](Resources&, std::string_view) { return std::make_shared<Clip>(); });
    EXPECT_TRUE(resources.Load<Clip>("Sound/none")) << "a new loader retries earlier failures";
}

TEST_F(ResourcesTest, TypeWithoutLoaderLogsItsName) {
    struct Unregistered {};
    EXPECT_EQ(resources.Load<Unregistered>("Any/thing"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], AllOf(HasSubstr("Unregistered"), HasSubstr("Any/thing")));
}

TEST(ResourcePathTest, OnlyRelativePathsInsideTheRootsAreSafe) {
    const struct {
        // A string_view, so that the case with an embedded NUL can give its length. Built from a
        // bare literal it would end at "Role", which is accepted.
        std::string_view path;
        bool safe;
    } cases[] = {
        {"Role/Ninja", true},   {"a..b/c..", true},
        {"./Role/Ninja", true}, {"", false},
        {"/etc/passwd", false}, {"..", false},
        {"../secret", false},   {"Role/../../secret", false},
        {"Role/..", false},     {std::string_view("Role\0/x", 8), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
}

// The file lies beside the two roots, so first/Role/../../secret.txt really leads to it. The
// refusal therefore comes from the path and not from a missing file.
TEST_F(ResourcesTest, TraversalIsRefusedEvenWhenTheFileExists) {
    folder.Write("secret.txt", "do not read");
    EXPECT_TRUE(resources.Find("Role/../../secret", {".txt"}).empty());
    EXPECT_EQ(resources.Load<TextAsset>("Role/../../secret"), nullptr);
    // Joining an absolute path to a root with the filesystem library discards the root, so this
    // form needs refusing as well.
    EXPECT_EQ(resources.Load<TextAsset>((folder.path() / "secret").string()), nullptr);
    ASSERT_EQ(log.lines().size(), 2u) << log.Text();
    EXPECT_THAT(log.lines()[0], HasSubstr("refused"));
}

TEST_F(ResourcesTest, CacheSharesAssetsAndUnloadFreesOnlyUnheldOnes) {
    folder.Write("first/A.txt", "a");
    folder.Write("first/B.txt", "b");
    auto held = resources.Load<TextAsset>("A");
    EXPECT_EQ(resources.Load<TextAsset>("A"), held);
    // A weak_ptr does not own B, so once this statement ends the cache is its sole owner.
    std::weak_ptr<TextAsset> dropped = resources.Load<TextAsset>("B");
    EXPECT_FALSE(dropped.expired()) << "the cache holds it";

    resources.UnloadUnusedAssets();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(resources.Load<TextAsset>("A"), held);
}

TEST_F(ResourcesTest, NestedTemplatesLiveAsLongAsTheirOuterTemplate) {
    folder.Write("first/Other/Dust.json", R"({"name": "Dust"})");
    folder.Write("first/Role/Ninja.json", R"({"children": [{"template": "Other/Dust"}]})");
    auto outer = resources.Load<Template>("Role/Ninja");
    ASSERT_TRUE(outer);
    std::weak_ptr<const Template> nested = resources.Load<Template>("Other/Dust");

    resources.UnloadUnusedAssets();
    EXPECT_FALSE(nested.expired());
    outer.reset();
    // One call has to free both templates, although Other/Dust becomes unheld only when Role/Ninja
    // is dropped.
    resources.UnloadUnusedAssets();
    EXPECT_TRUE(nested.expired());
}

TEST_F(ResourcesTest, InvalidJsonNamesTheFileAndWhereParsingStopped) {
    // The comma before the bracket is the error, and it stands on the second line of the text.
    folder.Write("first/Config/MapConfig.json", "{\n  \"maps\": [1, 2,]\n}");
    EXPECT_EQ(resources.Load<JsonAsset>("Config/MapConfig"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_THAT(log.lines()[0], AllOf(HasSubstr("MapConfig.json"), HasSubstr("line 2")));
}

TEST_F(ResourcesTest, TemplateThatContainsItselfLoadsWithoutRecursingForever) {
    folder.Write("first/Loop/A.json", R"({"children": [{"template": "Loop/B"}]})");
    folder.Write("first/Loop/B.json", R"({"children": [{"template": "Loop/A"}]})");
    auto a = resources.Load<Template>("Loop/A");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->root().children.size(), 1u);
    // Loading A loads B, which asks for A while A is still being loaded. That inner reference is
    // left without children, so B appears here with an empty list.
    EXPECT_TRUE(a->root().children[0].nested->root().children.empty()) << "the cycle is cut";
    EXPECT_THAT(log.Text(), HasSubstr("contains itself"));
    EXPECT_EQ(resources.Load<Template>("Loop/A"), a) << "the outer load is cached, not the cut";
}

}  // namespace
}  // namespace eng
