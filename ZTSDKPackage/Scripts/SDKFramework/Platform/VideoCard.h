#pragma once
// The local "video" our ad stand-ins play: a card over everything with a title, a countdown ring
// and a progress bar; its close button appears once closing is allowed. Real time drives it, so
// a paused game (time scale 0) still counts down. Closing once the countdown has run out counts
// as watched to the end.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace eng

namespace zt {

struct VideoCardTiming {
    float duration = 5;
    // Seconds until the close button appears; at most duration.
    float closableAfter = 5;
    // Shows the line that promises a reward for watching to the end.
    bool rewarded = false;
};

class VideoCard : public eng::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Ads/VideoCard";

    // (completed): whether the card was closed after its countdown ran out.
    using Closed = std::function<void(bool)>;

    // Shows a card over everything, kept across scene loads; null with a log line when its
    // template cannot be loaded.
    static VideoCard* Show(eng::Scene& scene, const VideoCardTiming& timing, Closed onClosed);
    // The card on screen, if any.
    static VideoCard* Showing();

    // The close button's centre in screen pixels while it shows.
    std::optional<eng::Vec2> CloseButtonScreenPoint() const;
    // The close button, hidden until closing is allowed; null if the template has none.
    eng::Button* CloseButton() const;
    bool closable() const { return elapsed_ >= timing_.closableAfter; }
    bool completed() const { return elapsed_ >= timing_.duration; }
    // What the close button does; ignored until it shows.
    void Close();

    void Update() override;

private:
    void Bind(const VideoCardTiming& timing, Closed onClosed);
    void ShowProgress();

    VideoCardTiming timing_;
    Closed onClosed_;
    float elapsed_ = 0;
    int shownSeconds_ = -1;
    bool closed_ = false;
    eng::Ref<eng::Text> seconds_;
    eng::Ref<eng::Image> ring_;
    eng::Ref<eng::Image> progress_;
    eng::Ref<eng::GameObject> countdown_;
    eng::Ref<eng::GameObject> closeButton_;
    eng::Subscription closeClicked_;
};

}  // namespace zt
