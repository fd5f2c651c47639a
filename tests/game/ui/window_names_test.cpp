// The list of window names against the shipped templates: a built window has its template where the
// window stack looks for it, under the same root name the bot and the run report compare with; a
// window not built yet has none; and no template lies there unlisted.
#include "game/flow/window_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/atomic_file.h"
#include "engine/resources/resources.h"
#include "game/ui/ui_manager.h"

namespace vs {
namespace {

const std::filesystem::path kResources = VINESWING_RESOURCES;

std::filesystem::path TemplateFile(std::string_view name) {
    return kResources / (UIManager::TemplatePath(name) + ".json");
}

TEST(WindowNamesTest, TheStackFindsTheBuiltWindowsAndNoneOfThoseNotBuiltYet) {
    eng::Resources resources{{kResources}};
    eng::Time time;
    eng::Scene scene{time};
    scene.Provide(&resources);
    const UIManager& manager = scene.CreateObject("UI").AddComponent<UIManager>();
    for (std::string_view name : kBuiltWindows) EXPECT_TRUE(manager.HasWindow(name)) << name;
    for (std::string_view name : kWindowsNotBuiltYet) {
        EXPECT_FALSE(manager.HasWindow(name)) << name << " has a template now: list it as built";
    }
    scene.UnloadNonPersistent();
}

TEST(WindowNamesTest, EachBuiltTemplateIsNamedAfterItsWindow) {
    for (std::string_view name : kBuiltWindows) {
        const auto text = eng::ReadFile(TemplateFile(name));
        ASSERT_TRUE(text) << name;
        const auto root = nlohmann::json::parse(*text, nullptr, false);
        EXPECT_EQ(root.value("name", ""), name) << "the root of " << TemplateFile(name);
    }
}

TEST(WindowNamesTest, EveryTemplateInTheWindowsFolderIsAListedWindow) {
    const std::filesystem::path folder = kResources / UIManager::WindowsPath;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().stem().string();
        EXPECT_TRUE(std::ranges::find(kBuiltWindows, name) != kBuiltWindows.end())
            << entry.path() << " is not a built window of game/flow/window_names.h";
    }
}

}  // namespace
}  // namespace vs
