// Feeds request texts to the server's handlers as a client could send them: the first byte picks
// the endpoint, the rest is the form body or query text (or the file path or game key).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "server/src/bundle_folder.h"
#include "server/src/game_api.h"
#include "server/src/param_catalogue.h"
#include "server/src/server_log.h"
#include "server/src/store_opening.h"

namespace {

using namespace vserver;

struct Harness {
    Harness() {
        SetLogSink([](std::string_view) {});
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "server_request_fuzz_bundles";
        std::filesystem::create_directories(folder / "a");
        std::ofstream(folder / "a" / "b.txt") << "b";
        bundles = BundleFolder::Open(folder).value();
        params =
            ParamCatalogue::Parse(R"({"00112233445566778899aabbccddeeff": [{"name": "A", "value": "1"}]})").value();
    }

    std::unique_ptr<RecordStore> store = OpenRecordStore(":memory:");
    RateLimiter limiter{RateLimiter::Limits{1e9, 1e9, 1'000'000}};
    GameApi api{*store, limiter, SystemClock()};
    BundleFolder bundles;
    ParamCatalogue params;
};

constexpr Endpoint kEndpoints[] = {Endpoint::RegisterMobile, Endpoint::Login,     Endpoint::UploadRank,
                                   Endpoint::TotalRank,      Endpoint::TodayRank, Endpoint::ServerTime};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t choice = data[0] % (std::size(kEndpoints) + 2);
    if (choice == std::size(kEndpoints)) {
        harness.bundles.File(text);
    } else if (choice == std::size(kEndpoints) + 1) {
        harness.params.For(text);
    } else if (const std::optional<Form> form = Form::Parse(text)) {
        const Reply reply = harness.api.Handle(kEndpoints[choice], *form);
        // Every reply the game reads is JSON, whatever came in.
        if (nlohmann::json::parse(reply.body, nullptr, false).is_discarded()) __builtin_trap();
    }
    return 0;
}
