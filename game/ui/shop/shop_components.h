#pragma once
namespace eng {
class ComponentRegistry;
}

namespace vs {

// ShopUI, PurchaseUI and the shop's role and rope entries.
void RegisterShopWindows(eng::ComponentRegistry& registry);

}  // namespace vs
