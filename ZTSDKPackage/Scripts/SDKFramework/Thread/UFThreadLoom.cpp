#include "ZTSDKPackage/Scripts/SDKFramework/Thread/UFThreadLoom.h"

#include <chrono>
#include <exception>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace zt {

namespace {

// Never destroyed: a worker may still post while the process exits.
MainThreadQueue& SharedQueue() {
    static auto* queue = new MainThreadQueue;
    return *queue;
}

std::atomic<int> g_numThreads{0};

void RunGuarded(const MainThreadAction& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("UFThreadLoom: a queued callback failed: ") + error.what());
    }
}

}  // namespace

UFThreadLoom* UFThreadLoom::existing() { return eng::Scene::ActivePart<UFThreadLoom>(); }

void UFThreadLoom::QueueOnMainThread(MainThreadAction action, float delay) {
    SharedQueue().Post(std::move(action), delay);
}

void UFThreadLoom::RunAsync(std::function<void()> action) {
    // Test and take a place in one step: two callers must not both take the last one.
    int running = g_numThreads.load();
    while (running >= maxThreads.load() || !g_numThreads.compare_exchange_weak(running, running + 1)) {
        if (running >= maxThreads.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            running = g_numThreads.load();
        }
    }
    try {
        std::thread([action = std::move(action)] {
            try {
                if (action) action();
            } catch (...) {
                // The pool keeps running whatever one action does; its owner handles its own errors.
            }
            g_numThreads.fetch_sub(1);
        }).detach();
    } catch (const std::system_error& error) {
        g_numThreads.fetch_sub(1);
        QueueOnMainThread([line = std::string("UFThreadLoom: no thread for a pool action: ") + error.what()] {
            eng::Log::Error(line);
        });
    }
}

int UFThreadLoom::numThreads() {
    return g_numThreads.load();
}

void UFThreadLoom::Awake() {
    scene().Register<UFThreadLoom>(*this);
    SharedQueue().SetNow(scene().time().time());
}

// A dispatcher enabled again takes over only when no other one has.
void UFThreadLoom::OnEnable() { scene().Claim<UFThreadLoom>(*this); }

void UFThreadLoom::OnDisable() { scene().Release<UFThreadLoom>(*this); }

void UFThreadLoom::OnDestroy() {
    // With no dispatcher left, nothing would run what waits; its captures must not outlive the scene.
    if (!scene().Part<UFThreadLoom>()) SharedQueue().Clear();
}

void UFThreadLoom::Update() {
    if (existing() != this) return;
    MainThreadQueue& queue = SharedQueue();
    const double now = scene().time().time();
    queue.SetNow(now);
    queue.TakeActions(_currentActions);
    for (const MainThreadAction& action : _currentActions) RunGuarded(action);
    queue.TakeDue(now, _currentDelayed);
    for (const DelayedQueueItem& item : _currentDelayed) RunGuarded(item.action);
}

}  // namespace zt
