#pragma once
// What a rewarded video reports to its listeners: the service layer's own kinds.
#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKEventTypes.h"

namespace vs {

using VideoEventType = zt::VideoEventType;

}  // namespace vs
