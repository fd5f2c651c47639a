/*
 * Simulates an ad network: loads are answered after a delay, and the ads they hand out report
 * their viewing to listeners. AdNative passes each request to Answer, which queues it with
 * Deliver, and Update runs the answers that have come due. Init has to come before loading, or the
 * load ends in an error. Listeners are held weakly and looked up again for each event, so one that
 * has gone away simply hears nothing more.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/PangleAdNetwork.h"

#include <algorithm>
#include <utility>

#include "ZTSDKPackage/Scripts/SDKFramework/Platform/AndroidActivity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace zt::pangle {
namespace {

// Looks the listener up at the moment of the call, so each event needs its own Tell if an earlier
// one may have destroyed the target.
template <class Listener, class Call>
void Tell(const WeakListener<Listener>& listener, Call call) {
    if (Listener* target = listener.get()) call(*target);
}

}  // namespace

void FullScreenVideoAd::SetFullScreenVideoAdInteractionListener(
    WeakListener<IFullScreenVideoAdInteractionListener> listener) {
    listener_ = listener;
}

void FullScreenVideoAd::ShowFullScreenVideoAd() {
    // Copied so that the closing callback does not depend on this ad object still existing when
    // the card ends.
    const auto listener = listener_;
    const auto closed = [listener](bool completed) {
        Tell(listener, [completed](IFullScreenVideoAdInteractionListener& l) {
            if (completed) {
                l.OnVideoComplete();
            } else {
                l.OnSkippedVideo();
            }
        });
        // A separate lookup, because the listener may be gone after handling the completion or
        // skip.
        Tell(listener, [](IFullScreenVideoAdInteractionListener& l) { l.OnAdClose(); });
    };
    eng::Scene* scene = eng::Scene::Active();
    // With no active scene or no card, the error is the only event: neither show nor close
    // follows.
    if (!scene || !VideoCard::Show(*scene, PangleAdNetwork::kFullScreenCard, closed)) {
        return Tell(listener, [](IFullScreenVideoAdInteractionListener& l) { l.OnVideoError(); });
    }
    Tell(listener, [](IFullScreenVideoAdInteractionListener& l) { l.OnAdShow(); });
}

void RewardVideoAd::SetRewardAdInteractionListener(WeakListener<IRewardAdInteractionListener> listener) {
    listener_ = listener;
}

void RewardVideoAd::ShowRewardVideoAd() {
    const auto listener = listener_;
    const auto closed = [listener](bool completed) {
        // The reward is granted only for a completed viewing, after the completion event and
        // before the close. A viewing that ends early reports the close alone.
        if (completed) {
            Tell(listener, [](IRewardAdInteractionListener& l) { l.OnVideoComplete(); });
            Tell(listener, [](IRewardAdInteractionListener& l) { l.OnRewardVerify(true, 1, "reward"); });
        }
        Tell(listener, [](IRewardAdInteractionListener& l) { l.OnAdClose(); });
    };
    eng::Scene* scene = eng::Scene::Active();
    if (!scene || !VideoCard::Show(*scene, PangleAdNetwork::kRewardCard, closed)) {
        return Tell(listener, [](IRewardAdInteractionListener& l) { l.OnVideoError(); });
    }
    Tell(listener, [](IRewardAdInteractionListener& l) { l.OnAdShow(); });
}

void ExpressAd::ShowExpressAd(const AndroidActivity& activity, WeakListener<IExpressAdInteractionListener> interaction,
                              WeakListener<IDislikeInteractionListener> /*dislike*/) {
    // A destroyed ad gets the same error as an absent activity.
    if (destroyed_ || !activity.exists()) {
        return Tell(interaction, [](IExpressAdInteractionListener& l) { l.OnAdViewRenderError(-1, "no activity"); });
    }
    // No card is opened for this kind of ad: show and render success are reported at once, with a
    // size of 0 by 0.
    Tell(interaction, [](IExpressAdInteractionListener& l) { l.OnAdShow(); });
    Tell(interaction, [](IExpressAdInteractionListener& l) { l.OnAdViewRenderSucc(0, 0); });
}

AdNative::AdNative(PangleAdNetwork& network) : network_(network) {}

// Answers a load after the network's delay: fill runs for a slot with a code id, else the error.
template <class Listener, class Fill>
void Answer(PangleAdNetwork* network, const AdSlot& slot, WeakListener<Listener> listener, Fill fill) {
    // This error is reported inside the load call itself, while the other outcomes wait for the
    // delay, so a listener must be ready to be called before the load returns.
    if (!network || !network->initialised()) {
        return Tell(listener, [](Listener& l) { l.OnError(kErrorNotInitialised, "SDK未初始化"); });
    }
    // Worked out now because slot is a reference that may be gone when the delayed answer runs;
    // the lambda captures copies only.
    const bool filled = !slot.codeId.empty();
    network->Deliver([listener, filled, fill] {
        if (!filled) return Tell(listener, [](Listener& l) { l.OnError(kErrorNoCodeId, "代码位为空"); });
        Tell(listener, fill);
    });
}

void AdNative::LoadFullScreenVideoAd(const AdSlot& slot, WeakListener<IFullScreenVideoAdListener> listener) {
    Answer(network_.get(), slot, listener, [](IFullScreenVideoAdListener& l) {
        // The ad is handed over before the cached event, so the listener already holds it then. It
        // is shared, and lives only as long as someone keeps it.
        l.OnFullScreenVideoAdLoad(std::make_shared<FullScreenVideoAd>());
        l.OnFullScreenVideoCached();
    });
}

void AdNative::LoadRewardVideoAd(const AdSlot& slot, WeakListener<IRewardVideoAdListener> listener) {
    Answer(network_.get(), slot, listener, [](IRewardVideoAdListener& l) {
        l.OnRewardVideoAdLoad(std::make_shared<RewardVideoAd>());
        l.OnRewardVideoCached();
    });
}

void AdNative::LoadExpressBannerAd(const AdSlot& slot, WeakListener<IExpressAdListener> listener) {
    // At least one ad is returned: a count of 0 or -2 gives 1, while 3 gives 3.
    const int count = std::max(slot.adCount, 1);
    Answer(network_.get(), slot, listener, [count](IExpressAdListener& l) {
        std::vector<std::shared_ptr<ExpressAd>> ads;
        for (int i = 0; i < count; ++i) ads.push_back(std::make_shared<ExpressAd>());
        l.OnExpressAdLoad(std::move(ads));
    });
}

PangleAdNetwork* PangleAdNetwork::existing() { return eng::Scene::ActivePart<PangleAdNetwork>(); }

void PangleAdNetwork::Awake() {
    scene().Claim<PangleAdNetwork>(*this);
    if (!transform().parent()) scene().DontDestroyOnLoad(gameObject());
}

void PangleAdNetwork::Init(const std::function<void(bool, const std::string&)>& callback) {
    initialised_ = true;
    if (callback) callback(true, "本地广告网络");
}

void PangleAdNetwork::Deliver(std::function<void()> answer) {
    // Timed in real seconds: a load asked for at 20.0 comes due at 21.0 and is answered by the
    // first Update from then on.
    pending_.push_back({scene().time().realtimeSinceStartup() + kLoadSeconds, std::move(answer)});
}

void PangleAdNetwork::Update() {
    if (pending_.empty()) return;
    const double now = scene().time().realtimeSinceStartup();
    // Answers may ask for new loads: take the due ones out first.
    dueBatch_.clear();
    for (PendingAnswer& item : pending_) {
        if (item.due <= now) dueBatch_.push_back(std::move(item));
    }
    // Uses the same now as the loop above, so exactly the moved-out entries are erased. Moving an
    // item leaves its due time readable, as that is a plain number.
    std::erase_if(pending_, [now](const PendingAnswer& item) { return item.due <= now; });
    // An answer that calls Deliver adds to pending_, not to the list being walked here. Answers
    // run in the order they were requested.
    for (PendingAnswer& item : dueBatch_) item.answer();
    // Destroys the answers now, along with whatever they captured, instead of holding them until
    // the next due batch.
    dueBatch_.clear();
}

}  // namespace zt::pangle
