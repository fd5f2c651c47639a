#pragma once
// A save opened from the game's own template in a folder of its own, for tests of what reads and
// changes the save.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/atomic_file.h"
#include "game/progress/game_save.h"
#include "tests/support/game_scene.h"

namespace vs::testing {

class OpenSave {
public:
    explicit OpenSave(GameScene& game)
        : folder_(std::filesystem::path(::testing::TempDir()) /
                  (std::string("vs_open_save_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        save_ = &game.scene.CreateObject("GameSave").AddComponent<GameSave>();
        save_->Open(folder_, eng::ReadFile(std::filesystem::path(VINESWING_RESOURCES) / "Save/save.xml").value_or(""));
    }
    OpenSave(const OpenSave&) = delete;
    OpenSave& operator=(const OpenSave&) = delete;
    ~OpenSave() { std::filesystem::remove_all(folder_); }

    GameSave& operator*() const { return *save_; }
    GameSave* operator->() const { return save_; }

private:
    std::filesystem::path folder_;
    GameSave* save_ = nullptr;
};

}  // namespace vs::testing
