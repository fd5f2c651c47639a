/*
 * Turns a service name into an adapter class name, finds that class in a registry and puts it on a
 * new scene object.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKFactory.h"

#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKDefine.h"

namespace zt::SDKFactory {

std::string GetSDKClassName(std::string_view sdkName) {
    return std::string(sdkName) + std::string(SDKDefine::SDK_SCRIPT_SUFFIX);
}

// Exact match, first entry wins. The pointer refers into the caller's registry, so it lasts only
// as long as that storage.
const AdapterClass* FindClass(std::span<const AdapterClass> classes, std::string_view className) {
    for (const AdapterClass& adapterClass : classes) {
        if (adapterClass.name == className) return &adapterClass;
    }
    return nullptr;
}

eng::Behaviour& CreateComponent(eng::Scene& scene, const AdapterClass& adapterClass, bool dontDestroyOnLoad) {
    eng::GameObject& object = scene.CreateObject(std::string(adapterClass.name));
    // Marked before the adapter is added, so the component joins an object that is already kept.
    if (dontDestroyOnLoad) scene.DontDestroyOnLoad(object);
    eng::Behaviour& component = adapterClass.addTo(object);
    eng::Log::Info("SDKFactory: 创建 " + std::string(adapterClass.name));
    return component;
}

}  // namespace zt::SDKFactory
