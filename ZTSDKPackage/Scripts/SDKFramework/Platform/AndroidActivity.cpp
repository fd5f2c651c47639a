#include "ZTSDKPackage/Scripts/SDKFramework/Platform/AndroidActivity.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/platform.h"

namespace zt {

AndroidActivity AndroidActivity::Current(const eng::Scene& scene) {
    return AndroidActivity(scene.Service<eng::Platform>());
}

bool AndroidActivity::StartActivity(const ViewIntent& intent) const {
    if (!platform_) {
        eng::Log::Error("Android: 没有当前的 Activity，无法打开 " + intent.uri);
        return false;
    }
    // A desktop has no store apps to bind to: the platform picks the browser either way.
    return platform_->OpenURL(intent.uri);
}

std::vector<std::string> AndroidActivity::GetInstalledPackages(int /*flags*/) const {
    return {};
}

}  // namespace zt
