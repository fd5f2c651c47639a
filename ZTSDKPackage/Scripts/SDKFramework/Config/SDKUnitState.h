#pragma once
// One service unit of the configuration: which kind it is, whether it is in use, and for ad
// networks which formats to create. A change of any switch tells the listeners the unit's type
// and whether the unit is selected.
#include <functional>
#include <string>

#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKPackageTypes.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKUnitInfo.h"
#include "engine/core/event.h"

namespace zt {

class SDKUnitState {
public:
    using Listener = std::function<void(const std::string& sdkType, bool selected)>;

    SDKUnitState() = default;
    SDKUnitState(SDKPackageTheme theme, std::string type, std::string name);
    // Listeners stay with the unit they subscribed to: a copy starts without any.
    SDKUnitState(const SDKUnitState& other);
    SDKUnitState& operator=(const SDKUnitState& other);

    [[nodiscard]] eng::Subscription AddListener(Listener listener) {
        return onSelectedChange_.Listen(std::move(listener));
    }
    void RemoveListener(eng::Subscription& subscription) { subscription.Reset(); }

    SDKUnitInfo sdkInfo;
    SDKPackageTheme sdkTheme = SDKPackageTheme::Unidentify;
    std::string sdkType;
    std::string sdkName;

    bool selected() const { return _selected; }
    void setSelected(bool value);
    bool bannerSelected() const { return _bannerSelected; }
    void setBannerSelected(bool value);
    bool interSelected() const { return _interSelected; }
    void setInterSelected(bool value);
    bool videoSelected() const { return _videoSelected; }
    void setVideoSelected(bool value);

private:
    void Change(bool& field, bool value);

    eng::Event<const std::string&, bool> onSelectedChange_;
    bool _selected = false;
    bool _bannerSelected = true;
    bool _interSelected = true;
    bool _videoSelected = true;
};

}  // namespace zt
