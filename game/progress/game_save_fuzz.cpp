// Any bytes as save.xml, opened and changed. What the game writes back opens again as the same
// save, without being set aside or started afresh from the template.
#include <cstdlib>

#include "engine/platform/atomic_file.h"
#include "game/progress/game_save.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/game_scene.h"

namespace {

// Looks at the folder's direct entries, and one other name is enough to fail, whether a file or a
// subfolder. An empty folder passes too, so the coin and distance checks must show that the save
// was read.
bool OnlyTheSaveIsThere(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != vs::GameSave::FileName) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Read once and kept for later inputs. A template that can't be read becomes empty text.
    static const std::string templateText =
        eng::ReadFile(std::filesystem::path(VINESWING_RESOURCES) / "Save/save.xml").value_or("");
    static const eng::fuzz::ScratchFolder folder("vs-save-fuzz");
    const std::filesystem::path& path = folder.Empty();
    const std::filesystem::path file = folder.Write(vs::GameSave::FileName, eng::fuzz::Text(data, size));
    int coin = 0;
    float distance = 0;
    {
        // This scene lives only in the block, so it is gone before the file is read back and a
        // second save component is made.
        vs::testing::GameScene game;
        vs::GameSave& save = game.scene.CreateObject("GameSave").AddComponent<vs::GameSave>();
        save.Open(path, templateText);
        // Picks a coin count that differs from the loaded one, so SetCoin has a real change to
        // make: 7 becomes 8, any other count becomes 7.
        coin = save.coin() == 7 ? 8 : 7;
        save.SetCoin(coin);
        distance = save.stat(vs::Period::Total, vs::Stat::Distance);
        game.Frame();
    }
    const std::string written = eng::ReadFile(file).value_or("");
    folder.Empty();
    folder.Write(vs::GameSave::FileName, written);
    vs::testing::GameScene game;
    vs::GameSave& reopened = game.scene.CreateObject("GameSave").AddComponent<vs::GameSave>();
    reopened.Open(path, templateText);
    const float distanceAgain = reopened.stat(vs::Period::Total, vs::Stat::Distance);
    // NaN is unequal to itself, so a plain comparison would reject a NaN distance that came back
    // as NaN.
    const bool sameDistance = distanceAgain == distance || (distance != distance && distanceAgain != distanceAgain);
    if (!OnlyTheSaveIsThere(path) || reopened.coin() != coin || !sameDistance) std::abort();
    return 0;
}
