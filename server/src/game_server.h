#pragma once
// The HTTP side: binds the game server's, the parameter server's and the bundle server's paths on
// one cpp-httplib server and hands each request to its handler. Nothing here keeps state between
// requests except the rate limiter, so several servers can share one PostgreSQL database.
#include <memory>
#include <string>

#include "server/src/bundle_folder.h"
#include "server/src/game_api.h"
#include "server/src/param_catalogue.h"
#include "server/src/rate_limiter.h"
#include "server/src/record_store.h"
#include "server/src/server_clock.h"

namespace httplib {
class Server;
}

namespace vserver {

struct ServerSettings {
    RateLimiter::Limits limits;
    ServerClock clock = SystemClock();
    int threads = 16;
    // Every path answers 200 with text that is not JSON: for trying a client against a broken server.
    bool garbage = false;
    // One log line per request.
    bool accessLog = true;
};

class GameServer {
public:
    GameServer(RecordStore& store, ParamCatalogue params, BundleFolder bundles, ServerSettings settings);
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;
    ~GameServer();

    // Binds the address; port 0 takes a free port. The bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves on the calling thread until Stop. False when it could not serve.
    bool Serve();
    // Whether Serve has started listening. A Stop before that is lost.
    bool IsServing() const;
    // Callable from any thread; Serve returns soon after.
    void Stop();

private:
    void Route();
    void RouteGarbage();

    RateLimiter limiter_;
    GameApi api_;
    ParamCatalogue params_;
    BundleFolder bundles_;
    ServerSettings settings_;
    std::unique_ptr<httplib::Server> http_;
    int listeningSocket_ = -1;
};

}  // namespace vserver
