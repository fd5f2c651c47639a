#pragma once
// Multicast callback. Subscribing returns a token; unsubscribing (even from inside a raise) is safe;
// callbacks added during a raise first run on the next raise.
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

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
};

}  // namespace eng
