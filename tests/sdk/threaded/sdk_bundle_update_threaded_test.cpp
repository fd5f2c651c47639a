/*
 * Runs bundle updates against a loopback server and compares what was fetched, stored and
 * reported. The updater gets the server's list, downloads the files whose versions differ from the
 * local list and stores the server's list at the end. A test first prepares the local list and the
 * server's answers, then calls Update, and looks at the files and the log afterwards. The cases
 * cover a normal update, nothing to do, failures, and names that must be refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Bundle/SDKBundleUpdate.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/ParamsDefine.h"
#include "engine/platform/atomic_file.h"
#include "tests/sdk/threaded/service_scene.h"
#include "tests/support/log_capture.h"

namespace zt {
namespace {

namespace PD = ParamsDefine;

using test::Outcome;

// A bundle server on a loopback port and a scene for the updater; one per update.
struct BundleRig {
    static std::string Path(std::string_view name) { return std::string(PD::kBundlePath) + std::string(name); }
    void ServeList(const std::string& list) { server.Answer(Path("bundle_list.json"), list); }
    void ServeFile(std::string_view name, std::string content) { server.Answer(Path(name), std::move(content)); }
    std::filesystem::path Res() const { return world.folder.path() / "res"; }
    // Returns void because ASSERT_TRUE can be used only in functions that do.
    void WriteLocalList(const std::string& text) {
        std::filesystem::create_directories(Res());
        ASSERT_TRUE(eng::WriteFileAtomically(Res() / "bundle_list", text));
    }
    // Runs the update to its end; the outcome when the callback was called.
    std::optional<Outcome> Update() {
        updater = &world.Add<SDKBundleUpdate>("SDKBundleUpdate");
        std::optional<Outcome> outcome;
        updater->startLoadBoundle([&outcome](bool ok, const std::string& text) { outcome = Outcome{ok, text}; });
        EXPECT_TRUE(world.FramesUntil([this] { return !updater->updating(); })) << log.Text();
        return outcome;
    }
    std::vector<std::string> FilesFetched() const {
        std::vector<std::string> names;
        for (const test::ReceivedRequest& request : server.received()) {
            // Removes the bundle path so that names compare directly with those in the list. The
            // list itself is requested in every update that reaches the server and is left out.
            const std::string name = request.path.substr(PD::kBundlePath.size());
            if (name != "bundle_list.json") names.push_back(name);
        }
        return names;
    }

    eng::test::LogCapture log;
    // Declared before world, which needs the server's address when it is built.
    test::LoopbackServer server;
    test::ServiceScene world{server.url()};
    SDKBundleUpdate* updater = nullptr;
};

// The rig is a separate base so that the test below can also build a new one per case inside a
// loop.
class SDKBundleUpdateThreadedTest : public ::testing::Test, protected BundleRig {};

TEST_F(SDKBundleUpdateThreadedTest, DownloadsEveryDifferingFileInServerOrderThenStoresTheServerList) {
    WriteLocalList(R"({"version":"1","resource":{"same.txt":"1","a/b.txt":"1","case.txt":"V1","old.txt":"1"}})");
    // same.txt matches and is skipped. a/b.txt went from 1 to 2, new.txt is not in the local list,
    // and case.txt differs by V1 against v1, which makes three downloads. old.txt is gone from the
    // server's list and is not asked for.
    ServeList(R"({"version":"2","resource":{"same.txt":"1","a/b.txt":"2","new.txt":3,"case.txt":"v1"},"extra":[1]})");
    ServeFile("a/b.txt", "nested two");
    ServeFile("new.txt", "new three");
    ServeFile("case.txt", "lower case");

    const std::optional<Outcome> outcome = Update();
    ASSERT_TRUE(outcome) << log.Text();
    EXPECT_TRUE(outcome->ok);
    EXPECT_EQ(outcome->text, "2");
    // The expected order is not alphabetical, since new.txt comes before case.txt, so sorting the
    // names on the way would fail here.
    EXPECT_EQ(FilesFetched(), (std::vector<std::string>{"a/b.txt", "new.txt", "case.txt"}))
        << "one after another in server-list order; a version differing only in case differs";
    EXPECT_EQ(updater->totalUpdateFileCount(), 3);
    EXPECT_EQ(eng::ReadFile(Res() / "a" / "b.txt"), "nested two");
    EXPECT_EQ(updater->currentVersion(), "2");
    const auto stored = nlohmann::json::parse(eng::ReadFile(Res() / "bundle_list").value_or("null"), nullptr, false);
    EXPECT_EQ(stored.value("version", ""), "2");
    EXPECT_EQ(stored["extra"], nlohmann::json::array({1})) << "other members are carried over";
    // The version was given as a number and must be stored as one, not turned into text.
    EXPECT_EQ(stored["resource"]["new.txt"], 3);

    std::filesystem::create_directories(world.folder.path() / "builtin");
    ASSERT_TRUE(eng::WriteFileAtomically(world.folder.path() / "builtin" / "never.txt", "built in"));
    EXPECT_EQ(updater->LoadRes("new.txt"), "new three") << "the downloaded file first";
    // The name is given without its extension and still finds never.txt, which exists only in the
    // built-in folder.
    EXPECT_EQ(updater->LoadRes("never"), "built in") << "else the resource built into the game";
}

// Nothing to download: the local list stays byte for byte and no one is told.
TEST(SDKBundleUpdateNothingNewThreadedTest, AnEqualListOrOneThatIsNotJsonFetchesNothingAndRewritesNothing) {
    // The unusual spacing is deliberate: parsing and writing the list again would change it, so
    // the comparison below notices even a rewrite with equal content.
    const std::string local = R"({ "version" : "4", "resource" : { "x.txt" : "1" } })";
    // The second list breaks off after its first key and cannot be parsed. It must end as quietly
    // as an equal list does.
    for (const char* serverList : {R"({"version":"4","resource":{"x.txt":"1"}})", "{\"version\":"}) {
        BundleRig rig;
        rig.WriteLocalList(local);
        rig.ServeList(serverList);
        EXPECT_FALSE(rig.Update()) << serverList;
        EXPECT_TRUE(rig.FilesFetched().empty()) << serverList;
        EXPECT_EQ(eng::ReadFile(rig.Res() / "bundle_list"), local) << serverList;
        // The version comes from the local list, as no new one was taken over.
        EXPECT_EQ(rig.updater->currentVersion(), "4") << serverList;
    }
}

TEST_F(SDKBundleUpdateThreadedTest, AFailedDownloadStopsTheUpdateAndKeepsTheLocalList) {
    const std::string local = R"({"version":"1","resource":{}})";
    WriteLocalList(local);
    // The server is given no answer for missing.txt, so it replies 404. after.txt could be served,
    // so its absence from the requests shows that the updater stopped at the failure.
    ServeList(R"({"version":"2","resource":{"missing.txt":"1","after.txt":"1"}})");
    ServeFile("after.txt", "never asked for");
    const std::optional<Outcome> outcome = Update();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->ok);
    EXPECT_EQ(FilesFetched(), std::vector<std::string>{}) << "the 404 is not recorded; after.txt must not follow";
    // Keeping the old list means that a later update still sees the files as different and can try
    // again.
    EXPECT_EQ(eng::ReadFile(Res() / "bundle_list"), local);
    EXPECT_NE(log.Text().find("www.url is " + server.url() + Path("missing.txt") + ". error:"), std::string::npos)
        << log.Text();
}

TEST_F(SDKBundleUpdateThreadedTest, AnUnreachableServerReportsTheErrorAndChangesNothing) {
    // The scene already holds the address, so the updater does try to connect and is refused.
    server.Stop();
    const std::optional<Outcome> outcome = Update();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->ok);
    EXPECT_FALSE(outcome->text.empty());
    EXPECT_FALSE(std::filesystem::exists(Res() / "bundle_list"));
}

TEST_F(SDKBundleUpdateThreadedTest, NamesThatWouldLeaveTheBundleFolderAreNeverFetchedNorWritten) {
    // The refused names climb out directly, start at the root, climb out by way of a subfolder, or
    // match the file in which the updater keeps its own list. They come before good.txt, so the
    // update must skip them and go on instead of failing.
    ServeList(R"({"version":"2","resource":{"../escape.txt":"1","/abs.txt":"1","a/../../up.txt":"1",
                 "bundle_list":"1","good.txt":"1"}})");
    ServeFile("good.txt", "fine");
    const std::optional<Outcome> outcome = Update();
    ASSERT_TRUE(outcome) << log.Text();
    EXPECT_TRUE(outcome->ok);
    EXPECT_EQ(FilesFetched(), std::vector<std::string>{"good.txt"});
    // Both climbing names would resolve to the folder that holds res, so that is where a stray
    // file would turn up.
    EXPECT_FALSE(std::filesystem::exists(world.folder.path() / "escape.txt"));
    EXPECT_FALSE(std::filesystem::exists(world.folder.path() / "up.txt"));
    EXPECT_EQ(eng::ReadFile(Res() / "good.txt"), "fine");
    EXPECT_NE(log.Text().find("file is ../escape.txt"), std::string::npos) << log.Text();
}

// A hostile list may hold as many refused names as its size allows; skipping them must not cost
// the stack.
TEST_F(SDKBundleUpdateThreadedTest, AListFullOfRefusedNamesStillReachesItsLastGoodFile) {
    constexpr int kRefused = 60000;  // as many as fit the longest list accepted
    std::string list = R"({"version":"2","resource":{)";
    // Adds entries such as "../0":"1" up to "../59999":"1", close to 900,000 bytes in all.
    for (int i = 0; i < kRefused; ++i) list += "\"../" + std::to_string(i) + "\":\"1\",";
    // Placed last, so it is fetched only after the updater has passed over the 60000 names before
    // it. A skip that called itself once per name would go that many calls deep.
    list += R"("good.txt":"1"}})";
    ServeList(list);
    ServeFile("good.txt", "fine");
    const std::optional<Outcome> outcome = Update();
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->ok);
    EXPECT_EQ(FilesFetched(), std::vector<std::string>{"good.txt"});
}

}  // namespace
}  // namespace zt
