/*
 * Turns class names into live adapter components on scene objects, working from a small table of
 * two test classes instead of the built-in one. One class implements the requested interface and
 * the other does not, so creation can be seen both to succeed and to give an empty reference. The
 * captured log matters because the reason for a refusal shows there and not in the returned value.
 * The last test looks up names in the built-in table and creates nothing.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKFactory.h"

#include <gtest/gtest.h>

#include <array>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/IServiceManagers.h"
#include "engine/core/time.h"
#include "tests/support/log_capture.h"

namespace zt {
namespace {

class FakeLeaderboardSDKManager : public eng::Behaviour, public IGameCenterManager {
public:
    void Awake() override { awoken = true; }
    void Initial(const SDKUnitInfo&) override {}
    void ShowLeaderBoard() override {}
    void SubmitScores(std::string_view, std::int64_t) override {}
    bool awoken = false;
};

class NotAnAdapter : public eng::Behaviour {};

// The lookup goes by these strings, so the second entry carries the usual suffix although its
// class implements no service interface.
constexpr std::array<AdapterClass, 2> kClasses{
    AdapterClassOf<FakeLeaderboardSDKManager>("FakeLeaderboardSDKManager"),
    AdapterClassOf<NotAnAdapter>("NotAnAdapterSDKManager"),
};

class SDKFactoryTest : public ::testing::Test {
protected:
    // The scene is built from time, so time must be declared before it.
    eng::Time time;
    eng::Scene scene{time};
    eng::test::LogCapture log;
};

TEST_F(SDKFactoryTest, ClassNamesAreTheServiceNameAndTheSuffix) {
    EXPECT_EQ(SDKFactory::GetSDKClassName("TouTiaoAdsInter"), "TouTiaoAdsInterSDKManager");
    EXPECT_EQ(SDKFactory::GetSDKClassName("Umeng"), "UmengSDKManager");
}

TEST_F(SDKFactoryTest, CreatesAKnownClassOnItsOwnObjectAwakeAndKept) {
    AdapterRef<IGameCenterManager> board =
        SDKFactory::CreateSceneInstance<IGameCenterManager>(scene, "FakeLeaderboardSDKManager", true, kClasses);
    ASSERT_TRUE(board);
    const eng::GameObject* object = scene.Find("FakeLeaderboardSDKManager");
    ASSERT_NE(object, nullptr);
    const auto* component = object->GetComponent<FakeLeaderboardSDKManager>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(board.get(), component);
    EXPECT_TRUE(component->awoken) << "its creation step runs at once";
    // EndFrame runs before the check, so a removal put off to the end of the frame would have
    // taken place by then. The same holds for the Destroy below.
    scene.UnloadNonPersistent();
    scene.EndFrame();
    EXPECT_TRUE(board) << "kept across scene loads";
    scene.Destroy(scene.Find("FakeLeaderboardSDKManager"));
    scene.EndFrame();
    EXPECT_FALSE(board) << "a destroyed adapter reads as absent";
}

TEST_F(SDKFactoryTest, AnUnknownClassOrOneWithoutTheInterfaceGivesNothingAndSaysWhy) {
    struct Case {
        const char* className;
        const char* logged;
    };
    for (const Case c :
         {Case{"NoSuchSDKManager", "NoSuchSDKManager"}, Case{"NotAnAdapterSDKManager", "NotAnAdapterSDKManager"}}) {
        log.Clear();
        EXPECT_FALSE(SDKFactory::CreateSceneInstance<IGameCenterManager>(scene, c.className, true, kClasses))
            << c.className;
        const bool named = std::any_of(log.lines().begin(), log.lines().end(), [&](const std::string& line) {
            return line.find(c.logged) != std::string::npos;
        });
        EXPECT_TRUE(named) << log.Text();
    }
    // An unknown name must not leave an empty object behind in the scene.
    EXPECT_EQ(scene.Find("NoSuchSDKManager"), nullptr);
}

TEST_F(SDKFactoryTest, TheBuildKnowsItsFourAdapters) {
    for (const char* name :
         {"UmengSDKManager", "TouTiaoAdsInterSDKManager", "TouTiaoAdsVideoSDKManager", "TouTiaoAdsBannerSDKManager"}) {
        EXPECT_NE(SDKFactory::FindClass(BuiltInAdapterClasses(), name), nullptr) << name;
    }
}

}  // namespace
}  // namespace zt
