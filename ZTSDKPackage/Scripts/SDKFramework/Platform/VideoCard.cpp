/*
 * Runs a countdown card built from a UI template. Show instantiates the template, adds the
 * component and calls Bind, which finds the parts and hooks up the close button; then each Update
 * adds elapsed time and ShowProgress redraws. elapsed_ decides everything: the ring, the bar, the
 * number, and whether the card can be closed or counts as completed. Close removes the card and
 * reports the result, and closed_ keeps that from happening twice.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/VideoCard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace zt {
namespace {

template <class T>
T* ComponentAt(const eng::GameObject& root, std::string_view path) {
    // A missing object and a missing component both give null, so a template may lack a part as
    // long as callers check.
    const eng::Transform* found = root.transform().Find(path);
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

eng::GameObject* ObjectAt(const eng::GameObject& root, std::string_view path) {
    eng::Transform* found = root.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

VideoCard* VideoCard::Show(eng::Scene& scene, const VideoCardTiming& timing, Closed onClosed) {
    eng::Resources* resources = scene.Service<eng::Resources>();
    // Null passes down this chain, so a missing service, template or instance ends in the same log
    // line. onClosed is not called in that case.
    const auto layout = resources ? resources->Load<eng::Template>(kTemplatePath) : nullptr;
    eng::GameObject* root = layout ? eng::Instantiate(scene, *layout, nullptr) : nullptr;
    if (!root) {
        eng::Log::Error(std::string("广告: 无法显示视频 ") + kTemplatePath);
        return nullptr;
    }
    scene.DontDestroyOnLoad(*root);
    VideoCard& card = root->AddComponent<VideoCard>();
    card.Bind(timing, std::move(onClosed));
    return &card;
}

VideoCard* VideoCard::Showing() { return eng::Scene::ActivePart<VideoCard>(); }

void VideoCard::Bind(const VideoCardTiming& timing, Closed onClosed) {
    timing_ = timing;
    // With duration 5, a closableAfter of 8 becomes 5 and -1 becomes 0, so the button never waits
    // beyond the countdown. duration must not be negative, since std::clamp needs its bounds in
    // order.
    timing_.closableAfter = std::clamp(timing.closableAfter, 0.0f, timing.duration);
    onClosed_ = std::move(onClosed);
    // Paired with the Release in Close.
    scene().Register<VideoCard>(*this);
    const eng::GameObject& root = gameObject();
    seconds_ = ComponentAt<eng::Text>(root, "Panel/Countdown/Seconds");
    ring_ = ComponentAt<eng::Image>(root, "Panel/Countdown/Ring");
    progress_ = ComponentAt<eng::Image>(root, "Panel/Screen/ProgressFrame/Fill");
    countdown_ = ObjectAt(root, "Panel/Countdown");
    closeButton_ = ObjectAt(root, "Panel/CloseButton");
    if (eng::GameObject* hint = ObjectAt(root, "Panel/Screen/RewardHint")) hint->SetActive(timing_.rewarded);
    if (eng::Button* button = ComponentAt<eng::Button>(root, "Panel/CloseButton")) {
        closeClicked_ = button->onClick.Listen([this] { Close(); });
    }
    // Draws the starting state at once, so the template's own values do not show until the first
    // Update.
    ShowProgress();
}

void VideoCard::Update() {
    if (closed_) return;
    elapsed_ += scene().time().unscaledDeltaTime();
    ShowProgress();
}

void VideoCard::ShowProgress() {
    // With duration 5 and 1.25 seconds elapsed, remaining is 3.75 and share 0.75: the ring is 0.75
    // full, the bar 0.25, and the label reads 4. A duration of 0 skips the division and shows a
    // full bar.
    const float remaining = std::max(0.0f, timing_.duration - elapsed_);
    const float share = timing_.duration > 0 ? remaining / timing_.duration : 0;
    if (eng::Image* ring = ring_.get()) ring->fillAmount = share;
    if (eng::Image* progress = progress_.get()) progress->fillAmount = 1 - share;
    // Rounding up keeps the label at 1 until the time has really run out. shownSeconds_ starts at
    // -1, which no count equals, so the first call sets the text; later ones touch it only when
    // the number changes.
    const int seconds = static_cast<int>(std::ceil(remaining));
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        if (eng::Text* text = seconds_.get()) text->SetText(std::to_string(seconds));
    }
    // The ring makes room for the close button once the viewer may leave.
    if (eng::GameObject* button = closeButton_.get()) button->SetActive(closable());
    if (eng::GameObject* countdown = countdown_.get()) countdown->SetActive(!closable());
}

std::optional<eng::Vec2> VideoCard::CloseButtonScreenPoint() const {
    const eng::GameObject* button = closeButton_.get();
    // activeInHierarchy also rules out a button whose parent is hidden.
    if (closed_ || !button || !button->activeInHierarchy()) return std::nullopt;
    const auto* rect = button->GetComponent<eng::RectTransform>();
    if (!rect) return std::nullopt;
    const eng::Rect bounds = rect->ScreenBounds();
    return eng::Vec2{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

eng::Button* VideoCard::CloseButton() const {
    const eng::GameObject* button = closeButton_.get();
    return button ? button->GetComponent<eng::Button>() : nullptr;
}

void VideoCard::Close() {
    // The check on closable covers calls from code as well as clicks. With duration 5 and
    // closableAfter 3, closing at second 4 is allowed but reports false to the callback.
    if (closed_ || !closable()) return;
    closed_ = true;
    // Released before the callback runs, so a card shown from there registers after this one is
    // gone.
    scene().Release<VideoCard>(*this);
    scene().Destroy(&gameObject());
    // Last: the callback may show the next card.
    if (Closed callback = std::move(onClosed_)) callback(completed());
}

}  // namespace zt
