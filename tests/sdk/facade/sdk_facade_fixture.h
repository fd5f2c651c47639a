#pragma once
// A scene with what the service layer reads: resources (a configuration of the test's choosing,
// then the game's own for the video card), preferences and a platform whose game server refuses
// at once, so that registration fails quickly (or none, to start offline).
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <thread>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/platform.h"
#include "engine/resources/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/runtime/frame_phases.h"
#include "engine/ui/registration.h"
#include "tests/platform/temp_folder.h"

namespace zt::testing {

class ServiceScene {
public:
    static constexpr std::string_view kRefusingServer = "http://127.0.0.1:9";

    explicit ServiceScene(std::string_view configText, std::string_view serverUrl = kRefusingServer)
        : platform({.dataFolder = dataFolder.path(), .serverUrl = std::string(serverUrl), .openUrls = false}) {
        std::filesystem::create_directories(configRoot.path() / "Configs");
        std::ofstream(configRoot.path() / "Configs/SDKConfig.json") << configText;
        // The video card's widgets; the game's own components are not there, and need not be.
        eng::RegisterUIComponents(resources.components());
        scene.Provide(&resources);
        scene.Provide(&prefs);
        scene.Provide(&platform);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) eng::RunFrame(scene, time, 1.0 / 60);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Whether the preferences file comes to hold text within a second; saves are written on a
    // worker, and nothing here saves on its own.
    bool SavedToDisk(std::string_view text) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (std::chrono::steady_clock::now() < deadline) {
            if (eng::ReadFile(prefs.filePath()).value_or("").find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    static constexpr std::string_view kNothingSelected = R"({"allState": []})";
    static constexpr std::string_view kUmengAndVideos = R"({"allState": [
        {"sdkName": "Umeng", "selected": true},
        {"sdkName": "TouTiaoAds", "selected": true, "bannerSelected": false}]})";

    eng::test::TempFolder configRoot;
    eng::test::TempFolder dataFolder;
    eng::Time time;
    eng::Resources resources{{configRoot.path(), VINESWING_RESOURCES}};
    eng::PlayerPrefs prefs{dataFolder.path()};
    eng::Platform platform;
    eng::Scene scene{time};  // last: its objects go before the services they use
};

}  // namespace zt::testing
