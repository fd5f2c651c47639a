// One whole headless frame of an autoplayed match with three opponents, without rendering: the
// player's and three opponents' swings, their state machines, name tags and contacts.
#include <benchmark/benchmark.h>

#include "game/ai/ai_match.h"
#include "game/flow/game_manager.h"
#include "game/game_install.h"
#include "tests/support/game_harness.h"

namespace {

void MatchRunFrame(benchmark::State& state) {
    vs::GameOptions options;
    options.preloadAssets = true;  // frames as after the logo
    options.autoplay = true;
    vs::testing::GameHarness game(options);
    vs::GameManager* gm = vs::GameManager::existing();
    if (!gm) {
        state.SkipWithError("no game controller");
        return;
    }
    gm->SetAIMode(true);
    gm->StartGame();
    // The three opponents come within nine seconds; the countdown takes two more.
    game.Step(12 * 60);
    if (vs::MatchOpponents(game.scene()).size() != 3) {
        state.SkipWithError("the opponents did not come");
        return;
    }
    for (auto _ : state) game.Step();
}
BENCHMARK(MatchRunFrame)->Iterations(20000);

}  // namespace
