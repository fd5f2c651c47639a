#pragma once
// A GameServer serving on a free loopback port on a thread of its own, for as long as it lives.
#include <memory>
#include <string>
#include <thread>

#include "server/src/game_server.h"

namespace vserver::testing_support {

class RunningServer {
public:
    RunningServer(RecordStore& store, ParamCatalogue params, BundleFolder bundles, ServerSettings settings);
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;
    ~RunningServer();

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    GameServer server_;
    int port_;
    std::thread thread_;
};

}  // namespace vserver::testing_support
