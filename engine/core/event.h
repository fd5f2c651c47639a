#pragma once
// Multicast callback. Subscribing returns a token; unsubscribing (even from inside a raise) is safe;
// callbacks added during a raise first run on the next raise. Listen returns a Subscription that
// unsubscribes when it goes, whichever of the two dies first.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace eng {

using EventToken = std::uint64_t;

// Ends one subscription when destroyed or reset; does nothing if the event is already gone.
class Subscription {
public:
    Subscription() = default;
    template <class EventType>
    Subscription(EventType& event, EventToken token)
        : eventAlive_(event.Life().Watch()),
          event_(&event),
          token_(token),
          unsubscribe_([](void* e, EventToken t) { static_cast<EventType*>(e)->Unsubscribe(t); }) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            eventAlive_ = std::exchange(other.eventAlive_, {});
            event_ = std::exchange(other.event_, nullptr);
            token_ = std::exchange(other.token_, 0);
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (unsubscribe_ && !eventAlive_.expired()) unsubscribe_(event_, token_);
        eventAlive_.reset();
        event_ = nullptr;
        unsubscribe_ = nullptr;
    }
    // True while both the subscription and its event exist.
    bool active() const { return unsubscribe_ && !eventAlive_.expired(); }

private:
    std::weak_ptr<const bool> eventAlive_;
    void* event_ = nullptr;
    EventToken token_ = 0;
    void (*unsubscribe_)(void*, EventToken) = nullptr;
};

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // Subscriptions point at the event, so it stays where it was made.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Listen(Callback callback) { return Subscription(*this, Subscribe(std::move(callback))); }

    EventToken Subscribe(Callback callback) {
        EventToken token = ++lastToken_;
        (raiseDepth_ > 0 ? added_ : entries_).push_back({token, std::move(callback)});
        return token;
    }

    void Unsubscribe(EventToken token) {
        for (auto* list : {&entries_, &added_}) {
            for (auto& e : *list) {
                if (e.token == token) e.token = 0;
            }
        }
        if (raiseDepth_ == 0) Compact();
    }

    void Raise(Args... args) {
        ++raiseDepth_;
        // Entries never move during a raise: new subscribers wait in added_.
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].token != 0) entries_[i].callback(args...);
        }
        if (--raiseDepth_ == 0) Compact();
    }

    void Clear() {
        for (auto* list : {&entries_, &added_}) {
            for (auto& e : *list) e.token = 0;
        }
        if (raiseDepth_ == 0) Compact();
    }
    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (const auto* list : {&entries_, &added_}) {
            for (const auto& e : *list) n += e.token != 0;
        }
        return n;
    }
    const LifeToken& Life() const { return life_; }

private:
    struct Entry {
        EventToken token;
        Callback callback;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.token == 0; });
        for (auto& e : added_) {
            if (e.token != 0) entries_.push_back(std::move(e));
        }
        added_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    EventToken lastToken_ = 0;
    int raiseDepth_ = 0;
    LifeToken life_;
};

}  // namespace eng
