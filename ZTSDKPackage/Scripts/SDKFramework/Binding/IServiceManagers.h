/*
 * Interfaces for sharing, player feedback and leaderboards. SDKBinding obtains an implementation
 * from SDKFactory by a class name built from the configuration, hands it the unit's settings
 * through Initial, and forwards the game's calls to it afterwards.
 */
#pragma once
// Services this build has no adapter for; their interfaces stay so that one can be added by
// configuration alone.
#include <cstdint>
#include <functional>
#include <string_view>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKEventTypes.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKUnitInfo.h"

namespace zt {

class IShareManager {
public:
    virtual ~IShareManager() = default;
    SDKUnitInfo sdkInfo;
    virtual void Initial(const SDKUnitInfo& info) = 0;
    // The facade passes the callback on without testing it, so an implementation must expect an
    // empty one.
    virtual void Share(std::function<void(bool)> callback, ShareContentType contentType) = 0;
};

class IFeedbackManager {
public:
    virtual ~IFeedbackManager() = default;
    SDKUnitInfo sdkInfo;
    virtual void Initial(const SDKUnitInfo& info) = 0;
    virtual void ShowFeedback() = 0;
    virtual void CloseFeedback() = 0;
    virtual void getUnreadCount(std::function<void(int)> callback) = 0;
};

class IGameCenterManager {
public:
    virtual ~IGameCenterManager() = default;
    SDKUnitInfo sdkInfo;
    virtual void Initial(const SDKUnitInfo& info) = 0;
    virtual void ShowLeaderBoard() = 0;
    virtual void SubmitScores(std::string_view leaderBoardID, std::int64_t scores) = 0;
};

}  // namespace zt
