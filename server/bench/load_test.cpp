// A bounded load test of the game server on loopback: a server in this process over the chosen
// store, players registered and logged in beforehand, then concurrent clients that each alternate
// a score upload and a ranking read (all-time and today's in turn). Prints requests per second and
// latency percentiles. Stops after the request count or the time limit, whichever comes first.
//   vs_server_load [--db FILE|postgresql://...] [--clients N] [--requests N] [--seconds S] [--fresh-connections]
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "server/src/game_server.h"
#include "server/src/store_opening.h"
#include "server/src/wire.h"

namespace {

using namespace vserver;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

// Defaults for a run without arguments. An empty database makes main use a temporary one, and
// requests counts per client, so 32 clients with 400 requests each send at most 12800.
struct LoadOptions {
    std::string database;
    int clients = 32;
    int requests = 400;  // per client
    double seconds = 30;
    // A connection per request, as the game's client makes them, instead of one kept alive.
    bool freshConnections = false;
};

// What a client needs after joining: account goes out as ztUdid in uploads and rankings, and
// secret accompanies uploads only.
struct Player {
    std::string account;
    std::string secret;
};

// One finished request. Failed ones are kept as well, so they count in the latencies and in the
// totals.
struct Sample {
    double milliseconds;
    bool upload;
    bool ok;
};

// A std::string copy, because the request texts below are built with +, which does not join a
// std::string and a string_view before C++26.
const std::string kGameCode(zt::ParamsDefine::kGameCode);

// Percent-encodes a form value: the space in "player 3" becomes %20, and a & or = in a value could
// not split the form body.
std::string Encode(std::string_view text) {
    return httplib::detail::encode_query_param(std::string(text));
}

// Success needs an answer, HTTP status 200 and the success code in the JSON body. Parsing runs
// with exceptions off, so a malformed body yields a discarded value that fails is_object and
// counts as a failure.
bool Succeeded(const httplib::Result& result) {
    if (!result || result->status != 200) return false;
    const json body = json::parse(result->body, nullptr, false);
    return body.is_object() && body.value("code", "") == wire::kSuccess;
}

// Joins in two steps: registration returns a ztUdid and the secret, then the login sends that
// ztUdid and returns the ztAccount used from then on. The index gives each player its own
// androidId, such as load-0 and load-1.
Player Join(httplib::Client& client, int index) {
    const std::string common = "&mobileType=android&gameCode=" + kGameCode;
    const auto registered = client.Post(std::string(wire::kMobileRegisterPath),
                                        "imei=load&androidId=load-" + std::to_string(index) + "&address=x" + common,
                                        "application/x-www-form-urlencoded");
    if (!Succeeded(registered)) throw std::runtime_error("registration failed");
    const json content = json::parse(registered->body)["content"];
    const auto login =
        client.Post(std::string(wire::kMemberRegisterPath),
                    "ztUdid=" + content["ztUdid"].get<std::string>() + "&platformType=guest&nikename=load" + common,
                    "application/x-www-form-urlencoded");
    if (!Succeeded(login)) throw std::runtime_error("login failed");
    // The two halves come from different answers: the account from the login, the secret from the
    // registration before it.
    return {json::parse(login->body)["content"]["ztAccount"], content["secret"]};
}

// Body of one client thread. It writes only to its own samples vector, so no lock is needed; url,
// player, options and samples are references that must stay valid until the thread is joined.
void RunClient(const std::string& url, const Player& player, int index, const LoadOptions& options,
               Clock::time_point deadline, std::vector<Sample>& samples) {
    httplib::Client client(url);
    client.set_keep_alive(!options.freshConnections);
    // Sends small requests at once; otherwise Nagle's algorithm could hold them back and show up
    // as latency.
    client.set_tcp_nodelay(true);
    // Seeding with the index gives each client its own sequence of distances, the same one on
    // every run.
    std::mt19937 random(static_cast<unsigned>(index));
    std::uniform_real_distribution<double> distance(0, 5000);
    const std::string query = "?ztUdid=" + player.account + "&rankName=normal&mobileType=android&gameCode=" + kGameCode;
    // Reserving up front keeps the vector from reallocating while the test runs.
    samples.reserve(static_cast<std::size_t>(options.requests));
    // The deadline is checked only between requests, so one already under way still finishes and
    // the run can go slightly past the limit.
    for (int i = 0; i < options.requests && Clock::now() < deadline; ++i) {
        // Even turns upload and odd ones read: 0 uploads, 1 reads the all-time ranking, 2 uploads,
        // 3 reads today's, and 4 starts over.
        const bool upload = i % 2 == 0;
        const auto start = Clock::now();
        const auto send = [&]() -> httplib::Result {
            if (!upload)
                return client.Get(std::string(i % 4 == 1 ? wire::kTotalRankPath : wire::kTodayRankPath) + query);
            char score[32];
            // to_chars always writes a decimal point whatever the locale, but no terminating zero,
            // so the string below is built from the range up to written.ptr. The longest score,
            // 5000.00, needs 7 of the 32 characters.
            const auto written =
                std::to_chars(score, score + sizeof score, distance(random), std::chars_format::fixed, 2);
            const std::string body = "ztUdid=" + player.account +
                                     "&userHead=1&userName=" + Encode("player " + std::to_string(index)) +
                                     "&rankName=normal&userScore=" + std::string(score, written.ptr) +
                                     "&mobileType=android&gameCode=" + kGameCode + "&secret=" + player.secret;
            return client.Post(std::string(wire::kRankUploadPath), body, "application/x-www-form-urlencoded");
        };
        const httplib::Result result = send();
        // Read before Succeeded parses the answer, so checking the JSON is not timed; building the
        // upload's body inside send is.
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        samples.push_back({milliseconds, upload, Succeeded(result)});
    }
}

// Takes a copy because nth_element reorders its input, and Report asks for several percentiles of
// the same list.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    // Rounds down to an existing element instead of interpolating. With 400 values the median is
    // index 199 (199.5 cut), p99 is index 395 (395.01 cut) and fraction 1.0 gives 399, the
    // maximum.
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// The two flags choose which kinds of request count; with both set, every sample does.
void Report(const char* what, const std::vector<Sample>& samples, bool uploads, bool reads) {
    std::vector<double> latencies;
    for (const Sample& sample : samples) {
        if ((sample.upload && uploads) || (!sample.upload && reads)) latencies.push_back(sample.milliseconds);
    }
    std::printf("  %-8s %7zu requests  p50 %7.3f ms  p99 %7.3f ms  max %7.3f ms\n", what, latencies.size(),
                Percentile(latencies, 0.50), Percentile(latencies, 0.99), Percentile(latencies, 1.0));
}

// Returns nothing for an unknown option or a missing value, which main answers with the usage
// text. If an option is repeated, the last one wins.
std::optional<LoadOptions> ParseLoadOptions(int argc, char** argv) {
    LoadOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        // Handled before the check for a following value, since this flag takes none and may stand
        // last.
        if (name == "--fresh-connections") {
            options.freshConnections = true;
            continue;
        }
        if (i + 1 == argc) return std::nullopt;
        const std::string value = argv[++i];
        if (name == "--db") {
            options.database = value;
        } else if (name == "--clients") {
            // Text that is not a number reads as 0 and is raised to the minimum, so "abc" gives 1
            // client, while 1000 is cut to 512.
            options.clients = std::clamp(std::atoi(value.c_str()), 1, 512);
        } else if (name == "--requests") {
            options.requests = std::clamp(std::atoi(value.c_str()), 1, 1'000'000);
        } else if (name == "--seconds") {
            options.seconds = std::clamp(std::atof(value.c_str()), 0.1, 600.0);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

// Exits with 0 when every request succeeded, 1 when some failed or an exception was caught, and 2
// for bad arguments.
int main(int argc, char** argv) {
    std::optional<LoadOptions> options = ParseLoadOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: vs_server_load [--db FILE|postgresql://...] [--clients N] [--requests N] [--seconds S] "
                     "[--fresh-connections]\n");
        return 2;
    }
    // The process id keeps runs going on at the same time from sharing a directory.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("vs_server_load_" + std::to_string(::getpid()));
    if (options->database.empty()) {
        std::filesystem::create_directories(scratch);
        options->database = (scratch / "load.db").string();
    }
    int status = 0;
    try {
        // Declared before the server that uses it, so it is destroyed after the server. Both are
        // gone when the try block ends, before the scratch directory is removed.
        const std::unique_ptr<RecordStore> store = OpenRecordStore(options->database);
        ServerSettings settings;
        settings.accessLog = false;
        settings.limits = {1e6, 1e6, 1'000'000};
        // At least one thread per client: 4 clients still get 16, 100 get 100.
        settings.threads = std::max(16, options->clients);
        GameServer server(*store, ParamCatalogue(), BundleFolder(), settings);
        // Port 0 lets the system pick a free port; Bind returns the one chosen, which goes into
        // the URL.
        const int port = server.Bind("127.0.0.1", 0);
        std::thread serving([&] { server.Serve(); });
        const std::string url = "http://127.0.0.1:" + std::to_string(port);

        std::vector<Player> players;
        httplib::Client setup(url);
        // Everyone joins before the clock starts, so registration and login do not count in the
        // results.
        for (int i = 0; i < options->clients; ++i) players.push_back(Join(setup, i));

        // Sized in full before any thread starts, because the threads hold references to the
        // elements and growing the vector would invalidate them.
        std::vector<std::vector<Sample>> samples(static_cast<std::size_t>(options->clients));
        std::vector<std::thread> clients;
        const auto start = Clock::now();
        const auto deadline =
            start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options->seconds));
        for (int i = 0; i < options->clients; ++i) {
            clients.emplace_back(RunClient, url, std::cref(players[static_cast<std::size_t>(i)]), i,
                                 std::cref(*options), deadline, std::ref(samples[static_cast<std::size_t>(i)]));
        }
        for (std::thread& client : clients) client.join();
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        // Stopped only after the clients have been joined, so none of them loses its server
        // halfway through; the serving thread is then joined in turn.
        server.Stop();
        serving.join();

        std::vector<Sample> all;
        for (const auto& perClient : samples) all.insert(all.end(), perClient.begin(), perClient.end());
        const auto failed = std::count_if(all.begin(), all.end(), [](const Sample& sample) { return !sample.ok; });
        std::printf("%s, %d clients%s: %zu requests in %.2f s = %.0f requests/s, %td failed\n",
                    NamesPostgres(options->database) ? "PostgreSQL" : "SQLite", options->clients,
                    options->freshConnections ? " (a connection per request)" : "", all.size(), elapsed,
                    static_cast<double>(all.size()) / elapsed, failed);
        Report("all", all, true, true);
        Report("uploads", all, true, false);
        Report("rankings", all, false, true);
        status = failed == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vs_server_load: %s\n", error.what());
        status = 1;
    }
    std::error_code ignored;
    // The error_code overload keeps a failed cleanup from throwing or changing the exit status.
    // With --db the directory was not created by this run, and removing a missing path is not an
    // error.
    std::filesystem::remove_all(scratch, ignored);
    return status;
}
