#pragma once
// Creates adapters by class name: the configuration names services, and each adapter class is
// the service name followed by "SDKManager". Classes are looked up in a registry (the build's own
// adapters by default), never in a chain of ifs.
#include <span>
#include <string>
#include <string_view>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/AdapterRef.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace zt {

// One adapter class of the registry: adds a component of that class to an object.
struct AdapterClass {
    std::string_view name;
    eng::Behaviour& (*addTo)(eng::GameObject& object);
};

template <class T>
constexpr AdapterClass AdapterClassOf(std::string_view name) {
    return {name, [](eng::GameObject& object) -> eng::Behaviour& { return object.AddComponent<T>(); }};
}

// The adapters of this build.
std::span<const AdapterClass> BuiltInAdapterClasses();

namespace SDKFactory {

std::string GetSDKClassName(std::string_view sdkName);
const AdapterClass* FindClass(std::span<const AdapterClass> classes, std::string_view className);
// A new object named after the class, carrying it; kept across scene loads when asked.
eng::Behaviour& CreateComponent(eng::Scene& scene, const AdapterClass& adapterClass, bool dontDestroyOnLoad);

// The new adapter as the requested interface; empty (with a log line) when the class is unknown
// or does not implement the interface.
template <class Interface>
AdapterRef<Interface> CreateSceneInstance(eng::Scene& scene, std::string_view className, bool dontDestroyOnLoad,
                                          std::span<const AdapterClass> classes = BuiltInAdapterClasses()) {
    const AdapterClass* adapterClass = FindClass(classes, className);
    if (!adapterClass) {
        eng::Log::Warning("SDKFactory: 没有这个类 " + std::string(className));
        return {};
    }
    eng::Behaviour& component = CreateComponent(scene, *adapterClass, dontDestroyOnLoad);
    auto* adapter = dynamic_cast<Interface*>(&component);
    if (!adapter) {
        eng::Log::Error("SDKFactory: " + std::string(className) + " 没有实现所需的接口");
        return {};
    }
    return AdapterRef<Interface>(component, *adapter);
}

}  // namespace SDKFactory
}  // namespace zt
