/*
 * Tests ZTParamManager against a parameter list served over HTTP, in three situations: the server
 * answers, only a copy kept in the preferences is left, and neither is there. Fetched creates the
 * manager and steps frames until the log shows how the fetch ended. The lookups then go straight
 * to the manager, with defaults that differ from the listed values so that the two cannot be
 * confused.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZTSDKPackage/Scripts/SDKFramework/Params/ZTParamManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/ParamsDefine.h"
#include "tests/sdk/threaded/service_scene.h"
#include "tests/support/log_capture.h"

namespace zt {
namespace {

namespace PD = ParamsDefine;

constexpr const char* kList = R"({"code":0,"dataCount":7,"message":"ok","dataList":[
    {"name":"ShowBanner","value":"1","remark":"first"},
    {"name":"ShowBanner","value":"0","remark":"shadowed"},
    {"name":"InterCount","value":" -3 ","remark":""},
    {"name":"VerifyMode","value":"3.5","remark":""},
    {"name":"QKBug","value":"+-3","remark":""},
    {"name":"QKIrate","value":"+7","remark":""},
    {"name":"showbanner","value":"7","remark":""}]})";

std::string ParamsPath() {
    return std::string(PD::kParamsPathPrefix) + std::string(PD::kGameKey);
}

// Creates the manager and steps frames until its one fetch has been handled.
ZTParamManager& Fetched(test::ServiceScene& world, const eng::test::LogCapture& log) {
    ZTParamManager& manager = world.Add<ZTParamManager>("ZTParamManager");
    // One of these lines marks the end of the fetch, good or bad. The log must hold none of them
    // beforehand, so clear it before calling Fetched again with the same capture.
    const auto handled = [&log] {
        return log.Text().find("获取在线参数:") != std::string::npos ||
               log.Text().find("网络异常(HttpGet)") != std::string::npos ||
               log.Text().find("转换Json格式失败:") != std::string::npos;
    };
    EXPECT_TRUE(world.FramesUntil(handled)) << log.Text();
    world.Frame();
    return manager;
}

TEST(ZTParamManagerThreadedTest, LookupsAnswerTheFirstEntryOfTheExactNameElseTheDefault) {
    eng::test::LogCapture log;
    test::LoopbackServer server;
    server.Answer(ParamsPath(), kList);
    test::ServiceScene world(server.url());
    ZTParamManager& manager = Fetched(world, log);

    EXPECT_EQ(manager.GetParam(ZTParamsType::ShowBanner, "d"), "1") << "the first of two entries";
    EXPECT_EQ(manager.GetParam_Int(ZTParamsType::ShowBanner, 9), 1);
    EXPECT_EQ(manager.GetParam_Int(ZTParamsType::InterCount, 9), -3) << "sign and blanks allowed";
    EXPECT_EQ(manager.GetParam_Int(ZTParamsType::QKIrate, 9), 7);
    // "+-3" has two signs and is refused whole, while "+7" above is read as 7.
    EXPECT_EQ(manager.GetParam_Int(ZTParamsType::QKBug, 9), 9) << "one sign only";
    log.Clear();
    // "3.5" is not cut down to 3: text that is not a whole number gives the default and a log
    // line.
    EXPECT_EQ(manager.GetParam_Int(ZTParamsType::VerifyMode, 9), 9);
    EXPECT_NE(log.Text().find("在线参数格式错误=>VerifyMode:3.5 使用默认值:9"), std::string::npos) << log.Text();
    // The list holds both ShowBanner and showbanner, yet neither answers for SHOWBANNER.
    EXPECT_EQ(manager.GetParam("SHOWBANNER", "none"), "none") << "names are case-sensitive";
    EXPECT_NE(log.Text().find("在线参数列表中无该值=>SHOWBANNER 使用默认值:none"), std::string::npos) << log.Text();
    EXPECT_EQ(manager.GetParam_Int(ZTParamsType::MiniProgram, 4), 4);
}

TEST(ZTParamManagerThreadedTest, AGoodListIsKeptAndAnswersOnALaterStartWithoutTheServer) {
    eng::test::LogCapture log;
    test::LoopbackServer server;
    server.Answer(ParamsPath(), kList);
    test::ServiceScene world(server.url());
    Fetched(world, log);
    const std::string kept = world.prefs.GetString(PD::ZTPARAMS_SAVE_STRING);
    ASSERT_FALSE(kept.empty());

    struct Case {
        const char* name;
        std::string url;
    };
    test::LoopbackServer garbage;
    garbage.Answer(ParamsPath(), "<html>oops</html>");
    const Case cases[] = {{"server unreachable", test::UnreachableUrl()}, {"reply not JSON", garbage.url()}};
    for (const Case& c : cases) {
        test::ServiceScene later(c.url);
        // The new scene has its own preferences, so the copy is carried over by hand. This has to
        // come before Fetched creates the manager and waits for its fetch to fail.
        later.prefs.SetString(PD::ZTPARAMS_SAVE_STRING, kept);
        log.Clear();
        ZTParamManager& manager = Fetched(later, log);
        ASSERT_TRUE(manager.paramsData()) << c.name;
        EXPECT_EQ(manager.GetParam(ZTParamsType::ShowBanner, "d"), "1") << c.name;
        // A failed fetch must not overwrite the copy, or the next start without a server would
        // have nothing to read.
        EXPECT_EQ(later.prefs.GetString(PD::ZTPARAMS_SAVE_STRING), kept) << c.name << ": the copy stays";
    }
}

TEST(ZTParamManagerThreadedTest, WithoutServerOrCopyEveryLookupAnswersItsDefault) {
    eng::test::LogCapture log;
    test::ServiceScene world(test::UnreachableUrl());
    ZTParamManager& manager = Fetched(world, log);
    // With neither source there is no data at all, and lookups must cope with that, whether they
    // are given a ZTParamsType or a plain name.
    EXPECT_FALSE(manager.paramsData());
    EXPECT_EQ(manager.GetParam(ZTParamsType::QKVersion, "1.0"), "1.0");
    EXPECT_EQ(manager.GetParam_Int("Anything", -1), -1);
}

}  // namespace
}  // namespace zt
