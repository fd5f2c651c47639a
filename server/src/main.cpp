// vineswing-server: the game server, the online-parameter server and the bundle server in one program.
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "server/src/game_server.h"
#include "server/src/server_log.h"
#include "server/src/server_options.h"
#include "server/src/store_opening.h"

namespace {

using namespace vserver;

// Gives the exit status: 1 when the store, the parameter file, the bundle folder or the address
// cannot be used or serving fails, 0 after an ordered stop. Each failed stage returns before the
// stopper thread exists, so those paths have nothing to join.
int Run(const ServerOptions& options) {
    // Every thread started from here on inherits the blocked signals; one thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // sigwait needs its signals blocked in every thread: were one left open, SIGINT or SIGTERM
    // could take its default action there and end the process without reaching Stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::unique_ptr<RecordStore> store;
    try {
        store = OpenRecordStore(options.database);
    } catch (const StoreError& error) {
        std::fprintf(stderr, "vineswing-server: %s\n", error.what());
        return 1;
    }
    ParamCatalogue params;
    if (options.paramsFile) {
        std::optional<ParamCatalogue> loaded = ParamCatalogue::Load(*options.paramsFile);
        if (!loaded) return 1;
        params = std::move(*loaded);
    }
    BundleFolder bundles;
    if (options.bundlesFolder) {
        std::optional<BundleFolder> opened = BundleFolder::Open(*options.bundlesFolder);
        if (!opened) return 1;
        bundles = std::move(*opened);
    }

    ServerSettings settings;
    settings.limits.perSecond = options.ratePerSecond;
    settings.limits.burst = options.rateBurst;
    settings.threads = options.threads;
    settings.garbage = options.garbage;
    // The server takes the store by reference. As store is declared earlier, it is destroyed after
    // server.
    GameServer server(*store, std::move(params), std::move(bundles), settings);
    const int port = server.Bind(options.bind, options.port);
    if (port < 0) {
        std::fprintf(stderr, "vineswing-server: cannot listen on %s:%d\n", options.bind.c_str(), options.port);
        return 1;
    }
    LogLine("listening on http://" + options.bind + ":" + std::to_string(port) +
            (NamesPostgres(options.database) ? " with PostgreSQL" : " with SQLite " + options.database) +
            (options.garbage ? ", answering garbage" : ""));

    // Lets the stopper leave its waiting loop when Serve has returned without ever listening;
    // otherwise the join below would hang.
    std::atomic<bool> serveEnded = false;
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        LogLine("stopping");
        // A stop before the server listens would be lost.
        while (!server.IsServing() && !serveEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.Stop();
    });
    const bool served = server.Serve();
    serveEnded = true;
    // With no signal sent, the stopper would still sit in sigwait and join would not return.
    // SIGTERM is blocked, so it stays pending if the stopper has not reached sigwait yet.
    if (!served) pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return served ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = ParseServerOptions(arguments);
    if (std::holds_alternative<HelpRequested>(parsed)) {
        std::printf("%.*s\n", static_cast<int>(kUsage.size()), kUsage.data());
        return 0;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::fprintf(stderr, "vineswing-server: %s\n%.*s\n", error->message.c_str(), static_cast<int>(kUsage.size()),
                     kUsage.data());
        // Status 2 sets a mistyped command line apart from the 1 of a failed run.
        return 2;
    }
    return Run(std::get<ServerOptions>(parsed));
}
