#pragma once
// Reads which services this build uses from the resource "Configs/SDKConfig.json": one unit per
// known service kind, with the file's selections applied by service name. A missing or damaged
// file selects nothing; a value of the wrong shape costs only that value.
#include <string_view>

#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKConfigData.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKPackageTypes.h"

namespace eng {
class Resources;
}

namespace zt::SDKConfigReader {

SDKConfigData ReadConfigData(eng::Resources& resources);
// The defaults with the selections of a configuration text applied.
SDKConfigData ApplyConfigText(std::string_view text);
// One unselected unit per service kind, all ad formats on.
SDKConfigData GetInitConfigData();
// The first kind (theme), in ascending value order, whose name occurs in the text; Unidentify if none.
SDKPackageType GetSDKPackageType(std::string_view text);
SDKPackageTheme GetSDKPackageTheme(std::string_view text);

}  // namespace zt::SDKConfigReader
