/*
 * Binds to a port the system picks before the thread starts, then returns only once IsServing is
 * true, so callers can connect at once. The destructor stops the server first because join waits
 * for Serve to return.
 */
#include "server/tests/support/running_server.h"

#include <chrono>
#include <stdexcept>

namespace vserver::testing_support {

RunningServer::RunningServer(RecordStore& store, ParamCatalogue params, BundleFolder bundles, ServerSettings settings)
    : server_(store, std::move(params), std::move(bundles), std::move(settings)), port_(server_.Bind("127.0.0.1", 0)) {
    if (port_ <= 0) throw std::runtime_error("no free loopback port");
    thread_ = std::thread([this] { server_.Serve(); });
    while (!server_.IsServing()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

RunningServer::~RunningServer() {
    server_.Stop();
    thread_.join();
}

}  // namespace vserver::testing_support
