// Any JSON as each of the three catalogues, then the look-ups the game makes.
#include "game/flow/catalogues.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json json = eng::fuzz::Json(data, size);
    if (json.is_discarded()) return 0;
    const vs::MapConfig maps = vs::ParseMapConfig(json);
    for (const vs::MapItem& item : maps.data) (void)maps.GetItemByType(item.unlockMapType);
    const vs::RoleConfig roles = vs::ParseRoleConfig(json);
    (void)roles.GetItemByID(0);
    const vs::RopeConfig ropes = vs::ParseRopeConfig(json);
    (void)ropes.GetItemByID(0);
    return 0;
}
