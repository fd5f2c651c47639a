// Any JSON as each of the catalogues, then the look-ups the game makes.
#include "game/flow/catalogues.h"
#include "game/flow/shop_catalogue.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json json = eng::fuzz::Json(data, size);
    // Text that does not parse is dropped here; JSON of the wrong shape goes on to the parsers.
    if (json.is_discarded()) return 0;
    const vs::MapConfig maps = vs::ParseMapConfig(json);
    // Unlock types come from the input, so these look-ups cover both hits and misses.
    for (const vs::MapItem& item : maps.data) (void)maps.GetItemByType(item.unlockMapType);
    const vs::RoleConfig roles = vs::ParseRoleConfig(json);
    (void)roles.GetItemByID(0);
    const vs::RopeConfig ropes = vs::ParseRopeConfig(json);
    (void)ropes.GetItemByID(0);
    // A parsed price must never be negative, whatever the input held; the trap makes a breach end
    // the run.
    for (const vs::ShopRoleData& role : vs::ParseShopRoleConfig(json).data) {
        if (role.price < 0) __builtin_trap();
    }
    for (const vs::ShopRopeData& rope : vs::ParseShopRopeConfig(json).data) {
        if (rope.price < 0) __builtin_trap();
    }
    return 0;
}
