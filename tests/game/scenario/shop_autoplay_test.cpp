// The bot in the shop, through the real windows: it buys the cheapest entry its coins reach and
// equips it, and with too few coins it leaves the shop having bought nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/atomic_file.h"
#include "game/devtools/session_tally.h"
#include "game/progress/game_save.h"
#include "game/ui/shop/shop_purchase.h"
#include "game/ui/shop/shop_ui.h"
#include "game/ui/ui_manager.h"
#include "tests/support/game_harness.h"

namespace vs::testing {
namespace {

// A player past the tutorial with this many coins.
std::string SaveWithCoins(int coins) {
    // Starting from the game's own save file keeps every other field as the game ships it; only
    // the three values below are changed.
    std::string save = eng::ReadFile(std::filesystem::path(VINESWING_RESOURCES) / "Save/save.xml").value_or("");
    // Replaces the first match only, and leaves the text as it was when the pattern is not found.
    // The patterns must therefore match the save file's exact spelling.
    const auto replace = [&save](const std::string& from, const std::string& to) {
        const auto at = save.find(from);
        if (at != std::string::npos) save.replace(at, from.size(), to);
    };
    replace("<coin>0</coin>", "<coin>" + std::to_string(coins) + "</coin>");
    replace("<first_enter>true</first_enter>", "<first_enter>false</first_enter>");
    replace("<finish_guide>false</finish_guide>", "<finish_guide>true</finish_guide>");
    return save;
}

int OwnedBeyondTheFirst(const GameSave& save) {
    int owned = 0;
    // Roles 1 to 5 and ropes 1 to 6 are counted. Entry 0 of each kind is skipped, so a player who
    // has bought nothing gives 0.
    for (int id = 1; id < 6; ++id) owned += save.GetRole(id) ? 1 : 0;
    for (int id = 1; id < 7; ++id) owned += save.GetRope(id) ? 1 : 0;
    return owned;
}

GameHarness Autoplayed(int coins) {
    GameOptions options;
    options.autoplay = true;
    // The harness is built directly in the caller's variable, without a copy or move. It starts at
    // the main menu so that the bot has to find its own way to the shop.
    return GameHarness(options, {}, {.language = "en", .mainMenu = true, .saveFile = SaveWithCoins(coins)});
}

TEST(ShopAutoplayTest, WithCoinsEnoughTheBotBuysTheCheapestEntryAndPlaysWithIt) {
    GameHarness game = Autoplayed(5000);
    ASSERT_TRUE(game.ok()) << game.error();
    int coinsBefore = -1, coinsAfter = -1;
    // The balance is read at the moment of purchase, so coins earned afterwards cannot blur the
    // price. The local variable keeps the subscription object alive through the loop.
    const eng::Subscription bought = ShopPurchase::onPurchase.Listen([&] { coinsAfter = GameSave::existing()->coin(); });
    const SessionTally* tally = game.scene().FindObjectOfType<SessionTally>();
    ASSERT_NE(tally, nullptr);
    for (int frame = 0; frame < 36000 && tally->purchases() == 0; ++frame) {
        // Read again before each frame, so after the loop it holds the balance just before the
        // frame of the purchase. A balance of 5200 then has to drop to 4700.
        coinsBefore = GameSave::existing()->coin();
        game.Step();
    }
    ASSERT_EQ(tally->purchases(), 1);
    const GameSave& save = *GameSave::existing();
    // The cheapest entry on sale is the 500-coin rope.
    EXPECT_EQ(coinsBefore - coinsAfter, 500);
    EXPECT_TRUE(save.GetRope(1));
    EXPECT_EQ(save.currentRope(), 1);
    EXPECT_EQ(OwnedBeyondTheFirst(save), 1);
}

TEST(ShopAutoplayTest, WithTooFewCoinsTheBotLeavesTheShopHavingBoughtNothing) {
    GameHarness game = Autoplayed(0);
    ASSERT_TRUE(game.ok()) << game.error();
    const SessionTally* tally = game.scene().FindObjectOfType<SessionTally>();
    bool shopSeen = false, leftTheShop = false;
    int coinsInTheShop = 0;
    for (int frame = 0; frame < 36000 && !leftTheShop; ++frame) {
        game.Step();
        const eng::GameObject* top = UIManager::existing()->top();
        const bool inShop = top && top->GetComponent<ShopUI>();
        // The bot may earn coins by playing before it enters the shop. The highest balance seen
        // there is kept, to prove below that it could not afford the 500-coin entry.
        if (inShop) coinsInTheShop = std::max(coinsInTheShop, GameSave::existing()->coin());
        // This uses the flag from earlier frames, so it must come before the update below. A frame
        // in the shop sets the flag, and the first later frame outside it ends the loop; frames
        // before the first visit do not count as leaving.
        leftTheShop = shopSeen && !inShop;
        shopSeen = shopSeen || inShop;
    }
    ASSERT_TRUE(leftTheShop) << "the bot never went to the shop";
    ASSERT_LT(coinsInTheShop, 500) << "the run earned enough for the cheapest entry: pick a shorter one";
    EXPECT_EQ(tally->purchases(), 0);
    EXPECT_EQ(OwnedBeyondTheFirst(*GameSave::existing()), 0);
}

}  // namespace
}  // namespace vs::testing
