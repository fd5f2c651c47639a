#pragma once
// Every window the game opens by name. A name is the file of the window's template under
// "UI/Windows/" and the name of the window's root object, by which the bot and the run report know
// the window on top. Windows that later work builds are listed already, as not built: the window
// stack shows nothing for them (HasWindow is false) and the menu hides the buttons that open them.
#include <algorithm>
#include <array>
#include <string_view>

namespace vs {

namespace WindowName {

inline constexpr std::string_view MainMenuUI = "MainMenuUI";
inline constexpr std::string_view GameUI = "GameUI";
inline constexpr std::string_view GuideUI = "GuideUI";
// The pointer overlay, built inside the menu or the HUD rather than on the stack.
inline constexpr std::string_view GuideDisplayUI = "GuideDisplayUI";
inline constexpr std::string_view PauseUI = "PauseUI";
inline constexpr std::string_view ReviveUI = "ReviveUI";
inline constexpr std::string_view GameOverUI = "GameOverUI";
inline constexpr std::string_view ResultTipUI = "ResultTipUI";
inline constexpr std::string_view NoticeUI = "NoticeUI";
// A panel inside the menu or the result window rather than on the stack.
inline constexpr std::string_view RankingListUI = "RankingListUI";
inline constexpr std::string_view RateUI = "RateUI";
inline constexpr std::string_view SettingUI = "SettingUI";
inline constexpr std::string_view ShopUI = "ShopUI";
// The shop's confirmation of a purchase, over the shop.
inline constexpr std::string_view PurchaseUI = "PurchaseUI";
inline constexpr std::string_view EverydayMissionUI = "EverydayMissionUI";
inline constexpr std::string_view AchievementUI = "AchievementUI";
inline constexpr std::string_view ParameterEditUI = "ParameterEditUI";
inline constexpr std::string_view SaveEditUI = "SaveEditUI";

}  // namespace WindowName

// A window moves from the second list to the first when its template is added.
inline constexpr std::array kBuiltWindows = {
    WindowName::MainMenuUI,        WindowName::GameUI,        WindowName::GuideUI,
    WindowName::GuideDisplayUI,    WindowName::PauseUI,       WindowName::ReviveUI,
    WindowName::GameOverUI,        WindowName::ResultTipUI,   WindowName::NoticeUI,
    WindowName::EverydayMissionUI, WindowName::AchievementUI, WindowName::ShopUI,
    WindowName::PurchaseUI,
};
inline constexpr std::array kWindowsNotBuiltYet = {
    WindowName::RankingListUI,   WindowName::RateUI,     WindowName::SettingUI,
    WindowName::ParameterEditUI, WindowName::SaveEditUI,
};

namespace detail {

consteval auto AllWindows() {
    std::array<std::string_view, kBuiltWindows.size() + kWindowsNotBuiltYet.size()> all{};
    std::copy(kWindowsNotBuiltYet.begin(), kWindowsNotBuiltYet.end(),
              std::copy(kBuiltWindows.begin(), kBuiltWindows.end(), all.begin()));
    return all;
}

consteval bool NoneEmpty() {
    const auto all = AllWindows();
    return std::none_of(all.begin(), all.end(), [](std::string_view name) { return name.empty(); });
}

consteval bool NoneTwice() {
    auto all = AllWindows();
    std::sort(all.begin(), all.end());
    return std::adjacent_find(all.begin(), all.end()) == all.end();
}

}  // namespace detail

static_assert(detail::NoneEmpty(), "a window without a name");
static_assert(detail::NoneTwice(), "a window listed twice, or two windows of one name");

}  // namespace vs
