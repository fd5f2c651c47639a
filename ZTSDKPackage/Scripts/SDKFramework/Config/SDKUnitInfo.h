#pragma once
// What the configuration hands an adapter when it is set up.
#include <string>

namespace zt {

struct SDKUnitInfo {
    std::string version;
};

}  // namespace zt
