// Any bytes as a reply of the game server, the parameter server or the bundle server, fed to every
// parser of the service client. None may throw or crash, and each keeps its promise: only code "0"
// succeeds, a logged reply shows no secret, a parameter list survives its local copy, and a bundle
// member name that is accepted stays inside the bundle folder.
#include <cstdlib>

#include "ZTSDKPackage/Scripts/SDKFramework/Bundle/BundlePath.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Bundle/SDKBundleUpdate.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Params/ZTParamsData.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/JsonRead.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/RankingData.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/ReplyEnvelope.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "tests/support/fuzz_input.h"

namespace {

void CheckEnvelope(std::string_view reply) {
    const zt::ReplyEnvelope envelope = zt::ParseReplyEnvelope(reply);
    if (envelope.succeeded() && envelope.code != "0") std::abort();
    const auto logged = zt::JsonRead::Parse(zt::ReplyForLog(std::string(reply)));
    const nlohmann::json* content = logged ? zt::JsonRead::Member(*logged, "content") : nullptr;
    const nlohmann::json* secret = content ? zt::JsonRead::Member(*content, "secret") : nullptr;
    if (secret && *secret != "***") std::abort();
}

void CheckParams(std::string_view reply) {
    const std::optional<zt::ZTParamsData> data = zt::ParseParamsData(reply);
    if (!data) return;
    const std::optional<zt::ZTParamsData> copy = zt::ParseParamsData(zt::ParamsDataToJson(*data));
    if (!copy || copy->code != data->code || copy->dataCount != data->dataCount ||
        copy->dataList.size() != data->dataList.size()) {
        std::abort();
    }
}

void CheckBundleList(std::string_view reply) {
    static eng::Time time;
    static eng::Scene scene(time);
    static zt::SDKBundleUpdate& updater = scene.CreateObject("SDKBundleUpdate").AddComponent<zt::SDKBundleUpdate>();
    updater.LocalBundleVersion.clear();
    updater.ServerBundleVersion.clear();
    updater.ParseVersionFile(reply, updater.ServerBundleVersion, 1);
    updater.CompareVersion();
    if (updater.NeedDownFiles().size() != updater.ServerBundleVersion.size()) std::abort();
    const std::filesystem::path folder = "/bundle/res";
    for (const auto& entry : updater.ServerBundleVersion) {
        const std::optional<std::filesystem::path> path = zt::BundleMemberPath(folder, entry.first);
        if (!path) continue;
        const std::filesystem::path inside = path->lexically_normal().lexically_relative(folder);
        if (inside.empty() || *inside.begin() == "..") std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply = eng::fuzz::Text(data, size);
    CheckEnvelope(reply);
    CheckParams(reply);
    zt::ParseRankingDataGrounp(reply);
    CheckBundleList(reply);
    return 0;
}
