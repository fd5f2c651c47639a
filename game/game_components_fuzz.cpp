// Any JSON as a template of game and engine components, built into the running game scene (as
// the game builds roles, buildings and pickups), run for a frame, then destroyed.
#include "engine/runtime/engine.h"
#include "game/game_install.h"
#include "tests/support/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static eng::Engine& engine = [](eng::Engine& started) -> eng::Engine& {
        vs::InstallGame(started, {.skipIntro = true});
        started.Step();
        return started;
    }(eng::fuzz::HeadlessEngine());
    eng::fuzz::BuildAndDestroy(engine, data, size);
    return 0;
}
