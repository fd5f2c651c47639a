#pragma once
// What the threaded service tests share: a loopback HTTP server that records what it received,
// and a scene with the services the client reads (clock, platform, preferences, resources) and a
// dispatcher, stepped frame by frame until a condition holds.
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Thread/UFThreadLoom.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/resources/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/runtime/frame_phases.h"
#include "tests/platform/fake_environment.h"
#include "tests/platform/temp_folder.h"

namespace zt::test {

// What a (bool, text) callback was called with.
struct Outcome {
    bool ok = false;
    std::string text;
};

// One request as the server saw it.
struct ReceivedRequest {
    std::string method;
    std::string path;
    httplib::Params params;  // query or form fields
    std::string body;
};

class LoopbackServer {
public:
    LoopbackServer() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { Stop(); }

    void Stop() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // GET and POST of path answer reply (status 200, JSON) and are recorded.
    void Answer(const std::string& path, std::string reply) {
        const auto handler = [this, reply](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content(reply, "application/json");
        };
        server.Get(path, handler);
        server.Post(path, handler);
    }
    void Record(const httplib::Request& request) {
        std::lock_guard lock(mutex_);
        received_.push_back({request.method, request.path, request.params, request.body});
    }
    std::vector<ReceivedRequest> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
};

// An address where nothing listens: a port just given up by a server.
inline std::string UnreachableUrl() {
    LoopbackServer closed;
    const std::string url = closed.url();
    closed.Stop();
    return url;
}

class ServiceScene {
public:
    explicit ServiceScene(const std::string& serverUrl)
        : platform(eng::PlatformConfig{.dataFolder = folder.path(),
                                       .language = "en",
                                       .serverUrl = serverUrl,
                                       .openUrls = false,
                                       .environment = eng::test::FakeEnvironment({})}),
          prefs(folder.path()),
          resources(std::vector<std::filesystem::path>{folder.path() / "builtin"}) {
        scene.Provide(&time);
        scene.Provide(&platform);
        scene.Provide(&prefs);
        scene.Provide(&resources);
        scene.CreateObject("UFThreadLoom").AddComponent<UFThreadLoom>();
    }

    template <class T>
    T& Add(const char* name) {
        return scene.CreateObject(name).AddComponent<T>();
    }

    void Frame(double seconds = 1.0 / 60) { eng::RunFrame(scene, time, seconds); }
    // Steps frames (each lasting frameSeconds of game time) until done() or a real-time limit.
    bool FramesUntil(const std::function<bool()>& done, double frameSeconds = 1.0 / 60,
                     std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame(frameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    eng::test::TempFolder folder;
    eng::Time time;
    eng::Platform platform;
    eng::PlayerPrefs prefs;
    eng::Resources resources;
    eng::Scene scene{time};  // last: its components go before the services they read
};

}  // namespace zt::test
