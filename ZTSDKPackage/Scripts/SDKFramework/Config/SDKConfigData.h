#pragma once
// The service configuration: every unit the service layer knows, in kind order.
#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKUnitState.h"

namespace zt {

struct SDKConfigData {
    std::vector<SDKUnitState> allState;

    std::vector<SDKUnitState>& GetAllSDKState() { return allState; }
    const std::vector<SDKUnitState>& GetAllSDKState() const { return allState; }
};

}  // namespace zt
