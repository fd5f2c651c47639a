#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKFactory.h"

namespace zt {

std::span<const AdapterClass> BuiltInAdapterClasses() {
    return {};
}

}  // namespace zt
