/*
 * Holds the shop's try-out offers in static state, shared by every opening of the shop. DrawOffers
 * fills only empty slots, and EndSelected or Clear empties them, which lets the next draw choose
 * again.
 */
#include "game/flow/shop_tryout.h"

#include <vector>

#include "engine/core/random.h"
#include "game/flow/game_manager.h"
#include "game/progress/game_save.h"

namespace vs {

std::optional<ShopRoleData> ShopTryout::tryoutRole;
std::optional<ShopRopeData> ShopTryout::tryoutRope;
bool ShopTryout::tryoutRoleObtained = false;
bool ShopTryout::tryoutRopeObtained = false;

namespace {

template <class T>
void DrawOffer(std::optional<T>& offer, const ShopItemDataConfig<T>& catalogue, bool (GameSave::*owns)(int) const,
               const GameSave& save, eng::Random& random) {
    // A standing offer stays, and no random number is used up for it.
    if (offer) return;
    std::vector<const T*> unowned;
    for (const T& item : catalogue.data) {
        if (!(save.*owns)(item.id)) unowned.push_back(&item);
    }
    if (unowned.empty()) return;
    // The extra value stands for no offer: with 3 unowned entries n runs from 0 to 3, and 3 leaves
    // the slot empty.
    const int n = random.Range(0, static_cast<int>(unowned.size()) + 1);
    // Copies the entry, so the offer does not depend on the catalogue staying alive.
    if (n < static_cast<int>(unowned.size())) offer = *unowned[static_cast<std::size_t>(n)];
}

}  // namespace

void ShopTryout::DrawOffers(const ShopRoleConfig& roles, const ShopRopeConfig& ropes, const GameSave& save,
                            eng::Random& random) {
    DrawOffer(tryoutRole, roles, &GameSave::GetRole, save, random);
    DrawOffer(tryoutRope, ropes, &GameSave::GetRope, save, random);
}

void ShopTryout::EndSelected(GameManager& gm, GameSave& save) {
    // An offer that is not the selected one survives, along with its obtained flag.
    if (tryoutRole && save.currentRole() == tryoutRole->id) {
        gm.SetRole(0);
        tryoutRole.reset();
        tryoutRoleObtained = false;
        save.SetCurrentRole(0);
    }
    if (tryoutRope && save.currentRope() == tryoutRope->id) {
        gm.SetRope(0);
        tryoutRope.reset();
        tryoutRopeObtained = false;
        save.SetCurrentRope(0);
    }
}

void ShopTryout::Clear() {
    tryoutRole.reset();
    tryoutRope.reset();
    tryoutRoleObtained = tryoutRopeObtained = false;
}

}  // namespace vs
