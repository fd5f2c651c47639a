#pragma once
// Online parameters: fetched once when the manager is created, the last good list kept in the
// preferences store ("ZTParams") so the switches hold offline, lookups by name with the caller's
// default. Until the fetch has been handled every lookup answers its default. Without a server
// address nothing is fetched: the kept list answers at once.
#include <optional>
#include <string>
#include <string_view>

#include "ZTSDKPackage/Scripts/SDKFramework/Params/ZTParamsData.h"
#include "engine/core/behaviour.h"

namespace eng {
class PlayerPrefs;
}

namespace zt {

class ZTParamManager : public eng::Behaviour {
public:
    // The manager of the active scene, if whoever wants online parameters created one.
    static ZTParamManager* existing();

    void Awake() override;

    // Starts the fetch (Awake does).
    void InitialParams();
    // The value of the first entry of that name (exact, case-sensitive), else the default.
    std::string GetParam(std::string_view name, std::string_view defaultValue) const;
    std::string GetParam(ZTParamsType type, std::string_view defaultValue) const;
    // The first entry of that name read as a 32-bit decimal integer (sign and surrounding blanks
    // allowed), else the default.
    int GetParam_Int(std::string_view name, int defaultValue) const;
    int GetParam_Int(ZTParamsType type, int defaultValue) const;

    // The local copy, or null when there is none (or it is not readable).
    std::optional<ZTParamsData> GetParamsFromLocal() const;
    // Writes the list under "ZTParams" and flushes the preferences store (on a worker: no frame
    // waits for the disk).
    void SaveParamsToLocal(const ZTParamsData& data);

    // Null until the fetch has been handled (and after, when neither reply nor copy had a list).
    const std::optional<ZTParamsData>& paramsData() const { return paramsData_; }

private:
    void HandleReply(const std::string& reply);
    const ZTParamUnit* Find(std::string_view name) const;
    eng::PlayerPrefs* prefs() const;

    std::optional<ZTParamsData> paramsData_;
};

}  // namespace zt
