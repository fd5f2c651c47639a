/*
 * Checks the shop's try-out offers: which roles and ropes can be drawn, how long an offer lasts,
 * and what a return to the main menu does to an entry on try-out. The offers are static state of
 * ShopTryout that outlives a test, so the tests that use them clear them at both ends. Drawing is
 * tested on small catalogues built here and an open save, the return on the whole running game,
 * and the last test reads the game's own catalogue files.
 */
#include "game/flow/shop_tryout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/random.h"
#include "game/flow/game_manager.h"
#include "game/progress/game_save.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_scene.h"
#include "tests/support/open_save.h"

namespace vs {
namespace {

// Sets nothing but the ids; the other members keep their defaults, since drawing is tested here by
// id and ownership alone.
template <class T>
ShopItemDataConfig<T> Catalogue(std::initializer_list<int> ids) {
    ShopItemDataConfig<T> catalogue;
    for (int id : ids) {
        T item;
        item.id = id;
        catalogue.data.push_back(item);
    }
    return catalogue;
}

class ShopTryoutTest : public ::testing::Test {
protected:
    // An offer left by an earlier test would stay through DrawOffers and decide this test's
    // result.
    ShopTryoutTest() { ShopTryout::Clear(); }
    ~ShopTryoutTest() override { ShopTryout::Clear(); }

    testing::GameScene game;
    testing::OpenSave save{game};
    eng::Random random{7};
    const ShopRoleConfig roles = Catalogue<ShopRoleData>({0, 1, 2, 3});
    const ShopRopeConfig ropes = Catalogue<ShopRopeData>({0, 1, 2});
};

TEST_F(ShopTryoutTest, EveryEntryNotOwnedCanBeOfferedAndSometimesNoneIs) {
    // Roles 0 and 2 owned: 1 and 3 can be offered, or nothing (n = 2 of 0..2).
    save->SetRole(2, true);
    std::map<int, int> offered;  // -1: no offer
    for (int draw = 0; draw < 600; ++draw) {
        // Without this the first offer would stay, and the 600 draws would count one outcome.
        ShopTryout::Clear();
        ShopTryout::DrawOffers(roles, ropes, *save, random);
        ++offered[ShopTryout::tryoutRole ? ShopTryout::tryoutRole->id : -1];
    }
    EXPECT_EQ(offered.size(), 3u);
    for (const auto& [id, times] : offered) {
        EXPECT_TRUE(id == -1 || id == 1 || id == 3) << id;
        // The mean is 200 with a spread of about 12, so 120 leaves ample room for chance.
        EXPECT_GT(times, 120) << id;  // a third each, give or take
    }
}

TEST_F(ShopTryoutTest, WithEverythingOwnedThereIsNoOfferAndAnOfferOnceDrawnStays) {
    for (int id = 1; id < 4; ++id) save->SetRole(id, true);
    // No offer is also a normal outcome while entries remain, so a single empty draw would prove
    // nothing; fifty in a row do.
    for (int draw = 0; draw < 50; ++draw) {
        ShopTryout::DrawOffers(roles, ropes, *save, random);
        EXPECT_FALSE(ShopTryout::tryoutRole);
    }
    // The ropes draw on their own: the first offer made stays for every later opening.
    while (!ShopTryout::tryoutRope) ShopTryout::DrawOffers(roles, ropes, *save, random);
    const int rope = ShopTryout::tryoutRope->id;
    for (int draw = 0; draw < 50; ++draw) {
        ShopTryout::DrawOffers(roles, ropes, *save, random);
        EXPECT_EQ(ShopTryout::tryoutRope->id, rope);
    }
}

TEST(ShopTryoutReturnTest, BackAtTheMenuATryoutStillSelectedEndsAndTheOtherStays) {
    ShopTryout::Clear();
    testing::GameHarness game;
    ASSERT_TRUE(game.ok()) << game.error();
    GameManager& gm = *GameManager::existing();
    GameSave& save = *GameManager::save();
    ShopRoleData role;
    role.id = 2;
    ShopRopeData rope;
    rope.id = 3;
    ShopTryout::tryoutRole = role;
    ShopTryout::tryoutRope = rope;
    ShopTryout::tryoutRoleObtained = ShopTryout::tryoutRopeObtained = true;
    // The role on try-out is played; the rope on offer was taken, then the player chose rope 1.
    save.SetCurrentRole(2);
    // The selection is held twice, in the save and in the manager, so both are set here and both
    // are checked after the return.
    gm.SetRole(2);
    save.SetRope(1, true);
    save.SetCurrentRope(1);
    gm.SetRope(1);

    gm.ReturnToMainMenu();
    game.Step();

    EXPECT_EQ(save.currentRole(), 0);
    EXPECT_EQ(gm.roleItem()->id, 0);
    EXPECT_FALSE(ShopTryout::tryoutRole);
    EXPECT_FALSE(ShopTryout::tryoutRoleObtained);
    EXPECT_EQ(save.currentRope(), 1);
    EXPECT_EQ(gm.ropeItem()->id, 1);
    ASSERT_TRUE(ShopTryout::tryoutRope);
    EXPECT_TRUE(ShopTryout::tryoutRopeObtained);
    ShopTryout::Clear();
}

TEST(ShopCatalogueTest, TheGamesCataloguesSellEveryRoleAndRopeOnceAndPriceWhatIsNotFree) {
    const auto read = [](const char* path) {
        std::ifstream in(std::filesystem::path(VINESWING_RESOURCES) / path);
        // With exceptions off, a file that does not parse yields a discarded value instead of
        // throwing.
        return nlohmann::json::parse(in, nullptr, false);
    };
    const ShopRoleConfig roles = ParseShopRoleConfig(read("Config/ShopRoleConfig.json"));
    const ShopRopeConfig ropes = ParseShopRopeConfig(read("Config/ShopRopeConfig.json"));
    // Six entries and six ids found below leave no room for a duplicate; the same holds for the
    // seven ropes.
    ASSERT_EQ(roles.data.size(), 6u);
    ASSERT_EQ(ropes.data.size(), 7u);
    for (int id = 0; id < 6; ++id) ASSERT_TRUE(roles.GetItemByID(id)) << id;
    for (int id = 0; id < 7; ++id) ASSERT_TRUE(ropes.GetItemByID(id)) << id;
    const auto check = [](const auto& item) {
        SCOPED_TRACE(item.englishName);
        EXPECT_FALSE(item.chineseName.empty() || item.englishName.empty() || item.sprite.empty());
        // Entry 0 is owned from the start; the rest cost coins or come from an achievement.
        EXPECT_EQ(item.id == 0 || item.isAchievementRrward, item.price == 0);
    };
    for (const auto& role : roles.data) check(role);
    for (const auto& rope : ropes.data) check(rope);
    // A negative price is read as 0.
    EXPECT_EQ(ParseShopRopeConfig({{"data", {{{"id", 1}, {"price", -5}}}}}).data[0].price, 0);
}

}  // namespace
}  // namespace vs
