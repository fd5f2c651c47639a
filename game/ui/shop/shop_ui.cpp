/*
 * Runs the shop window from its first frame to its closing. Start builds the entries, shows the
 * counts and follows their changes, moves the camera and wires the buttons, unless OnClose has
 * already run. A coin change starts a routine that counts the figure up or down, while a diamond
 * change shows at once. Typed and random names both reach the save through StorePlayerName.
 * Leaving restores the saved role and rope before the window manager swaps windows, and that swap
 * calls OnClose, which ends the subscriptions and the count.
 */
#include "game/ui/shop/shop_ui.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/shop_tryout.h"
#include "game/flow/window_names.h"
#include "game/progress/game_save.h"
#include "game/progress/player_name.h"
#include "game/progress/localization.h"
#include "game/progress/sound_manager.h"
#include "game/swing/camera_control.h"
#include "game/ui/shop/shop_role_item.h"
#include "game/ui/shop/shop_rope_item.h"
#include "game/ui/ui_manager.h"
#include "game/ui/username.h"

namespace vs {

namespace {

void Show(const eng::Ref<eng::Text>& text, int value) {
    if (eng::Text* t = text.get()) t->SetText(std::to_string(value));
}

// One entry per catalogue item under the container, the save's choice selected.
template <class Item, class Data>
void CreateEntries(eng::Scene& scene, const ShopItemDataConfig<Data>& catalogue, const TemplateRef& entry,
                   eng::Transform* container, int current) {
    // Without a template or a container this list stays empty, but the caller still goes on to the
    // other one.
    if (!entry || !container) {
        eng::Log::Error("商店: 没有条目模板或列表, 不显示这一类");
        return;
    }
    for (const Data& data : catalogue.data) {
        eng::GameObject* made = eng::Instantiate(scene, *entry, container);
        auto* item = made ? made->GetComponent<Item>() : nullptr;
        if (!item) continue;
        item->SetInfo(data);
        if (data.id == current) item->SetSelect(true);
    }
}

}  // namespace

// Rounding up makes a rising count arrive early and a falling one only at the very end: from 0 to
// 3, t = 0.7 gives 2.1 and shows 3, while from 13 to 10, t = 0.9 gives 10.3 and shows 11. From t =
// 1 on the share is clamped to 1 and the result is exactly `to`. The sum is done in double because
// a float cannot hold every large int.
int CountedCoins(int from, int to, float t) {
    const double share = std::clamp(static_cast<double>(t), 0.0, 1.0);
    return static_cast<int>(std::ceil(from + (static_cast<double>(to) - from) * share));
}

eng::Selectable* ShopUI::BackButton() {
    return backgroundButton.get();
}

void ShopUI::Start() {
    // Closed before its first frame: nothing to follow.
    if (closed_) return;
    CreateShopItem();
    FollowTheCounts();
    if (CameraControl* camera = scene().Part<CameraControl>()) camera->CameraToShopPos(true);
    WireButtons();
    MoveCountersOnNotchedScreen();
    const GameSave* save = GameSave::existing();
    if (eng::InputField* input = playerNameInput.get(); input && save) input->SetTextWithoutNotify(save->playerName());
}

void ShopUI::OnClose() {
    // Never cleared again: a Start still to come does nothing, and a late click can no longer
    // leave the shop a second time.
    closed_ = true;
    for (eng::Subscription& click : clicks_) click.Reset();
    nameEdited_.Reset();
    coinChanged_.Reset();
    diamondChanged_.Reset();
    StopRoutine(counting_);
}

// The offers are drawn before any entry is made from the same catalogues. Without a save no offers
// are drawn, and id 0 counts as the current choice in both lists.
void ShopUI::CreateShopItem() {
    const GameSave* save = GameSave::existing();
    if (eng::Random* random = scene().Service<eng::Random>(); random && save) {
        ShopTryout::DrawOffers(shopRoleConfig, shopRopeConfig, *save, *random);
    }
    CreateEntries<ShopRoleItem>(scene(), shopRoleConfig, shopRoleItem, roleItemContainer.get(),
                                save ? save->currentRole() : 0);
    CreateEntries<ShopRopeItem>(scene(), shopRopeConfig, shopRopeItem, ropeItemContainer.get(),
                                save ? save->currentRope() : 0);
}

void ShopUI::WireButtons() {
    if (eng::Button* button = backgroundButton.get()) {
        clicks_[0] = button->onClick.Listen([this] { BackgroundButtonOnClick(); });
    }
    if (eng::Button* button = randomNameButton.get()) {
        clicks_[1] = button->onClick.Listen([this] { RandomNameButtonOnClick(); });
    }
    if (eng::InputField* input = playerNameInput.get()) {
        // The field refuses an edit the ranking would refuse, keeping its last good text.
        input->accepts = IsAcceptedPlayerName;
        nameEdited_ = input->onEndEdit.Listen([this](const std::string& text) { OnPlayerNameInputEndEdit(text); });
    }
}

// The present values are written before listening, so the window opens on the right figures
// without a count. DiamondListener serves for the first value too, because it also decides whether
// the counter is visible.
void ShopUI::FollowTheCounts() {
    GameSave* save = GameSave::existing();
    if (!save) return;
    Show(coinText, save->coin());
    DiamondListener(save->diamond());
    coinChanged_ = save->onCoinChanged.Listen(eng::Guarded(Life(), [this](int coins) { CoinListener(coins); }));
    diamondChanged_ =
        save->onDiamondChanged.Listen(eng::Guarded(Life(), [this](int diamonds) { DiamondListener(diamonds); }));
}

// Only an exact match of the logical size moves the panel, which is taken to be the parent of the
// coin text.
void ShopUI::MoveCountersOnNotchedScreen() {
    const auto* renderer = scene().Service<eng::Renderer>();
    const eng::Text* coins = coinText.get();
    if (!renderer || !coins || renderer->logicalSize() != kNotchedScreen) return;
    const eng::Transform* panel = coins->transform().parent();
    auto* rect = panel ? panel->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    if (rect) rect->SetAnchoredPosition(kNotchedCounterPosition);
}

// The running count is stopped first, or two routines would write the same text. The new one
// starts from the figure on screen: a count from 100 to 200 stopped at 140 by a change to 300 goes
// on from 140.
void ShopUI::CoinListener(int coins) {
    StopRoutine(counting_);
    counting_ = StartRoutine(CountCoins(coins));
}

eng::Routine ShopUI::CountCoins(int coins) {
    const eng::Text* shown = coinText.get();
    if (!shown) co_return;
    // from_chars leaves its target alone when it fails, so starting with the goal makes the first
    // value equal to it and the routine ends in its first step.
    int start = coins;
    const std::string_view figure = shown->text();
    // A figure that does not read as a number gives way to the new value at once.
    std::from_chars(figure.data(), figure.data() + figure.size(), start);
    float t = 0;
    for (;;) {
        // Unscaled time keeps the count's pace when game time is slowed or paused. At 60 frames a
        // second t grows by about 0.042 a frame, so the longest count takes 0.4 seconds.
        t += scene().time().unscaledDeltaTime() * kCountSpeed;
        const int value = CountedCoins(start, coins, t);
        Show(coinText, value);
        if (value == coins) co_return;
        co_await eng::NextFrame{};
    }
}

void ShopUI::DiamondListener(int diamonds) {
    if (eng::GameObject* counter = diamondCounter.get()) counter->SetActive(diamonds > 0);
    Show(diamondText, diamonds);
}

void ShopUI::BackgroundButtonOnClick() {
    PlayButtonSound();
    UIManager* windows = UIManager::existing();
    // CloseAndShow closes whatever window is on top, so a click that arrives while another one
    // covers the shop must stop here.
    if (closed_ || !windows || windows->top() != &gameObject()) return;
    // A preview of an entry not owned goes with the shop.
    const GameSave* save = GameSave::existing();
    if (GameManager* gm = GameManager::existing(); gm && save) {
        gm->SetRole(save->currentRole());
        gm->SetRope(save->currentRope());
    }
    if (CameraControl* camera = scene().Part<CameraControl>()) camera->CameraToShopPos(false);
    // This comes last because closing runs this window's OnClose, which drops the click
    // subscription that led here.
    windows->CloseAndShow(WindowName::MainMenuUI);
}

void ShopUI::OnPlayerNameInputEndEdit(const std::string& text) {
    StorePlayerName(text);
}

// The acceptance rule is checked here as well as in the field, since random names come this way
// without being typed. A refused name leaves the saved one as it was.
void ShopUI::StorePlayerName(const std::string& name) {
    GameSave* save = GameSave::existing();
    if (save && IsAcceptedPlayerName(name)) save->SetPlayerName(name);
}

void ShopUI::RandomNameButtonOnClick() {
    PlayButtonSound();
    const Localization* localization = Localization::existing();
    // Any language but English, and a missing Localization, gets the Chinese pool.
    const bool english = localization && localization->language == Language::English;
    const std::span<const char* const> pool = english ? Username::englishName() : Username::chineseName();
    eng::Random* random = scene().Service<eng::Random>();
    if (pool.empty() || !random) return;
    const std::string name = pool[static_cast<std::size_t>(random->Range(0, static_cast<int>(pool.size())))];
    // The field is set without notifying, so the name has to be stored by the separate call below.
    if (eng::InputField* input = playerNameInput.get()) input->SetTextWithoutNotify(name);
    StorePlayerName(name);
}

}  // namespace vs
