#pragma once
// The game server's endpoints, free of HTTP: a decoded form in, a reply out. Every value is checked
// before it reaches the store, every device is rate limited, and an upload must carry the secret
// issued with its device's registration.
#include "server/src/form.h"
#include "server/src/rate_limiter.h"
#include "server/src/record_store.h"
#include "server/src/reply.h"
#include "server/src/server_clock.h"

namespace vserver {

enum class Endpoint {
    // A device's registration (issuing its id and upload secret), or the game's store listing
    // when the form carries one.
    RegisterMobile,
    // Guest or platform login of a registered device; an unknown device gets code "2000".
    Login,
    UploadRank,
    TotalRank,
    TodayRank,
    // Milliseconds since the epoch.
    ServerTime,
};

class GameApi {
public:
    // Rows a ranking reply holds at most; the game shows 25.
    static constexpr int kRankingRows = 50;

    GameApi(RecordStore& store, RateLimiter& limiter, ServerClock clock);

    // Never throws: a failing store is a "5000" reply with status 503 and a log line.
    Reply Handle(Endpoint endpoint, const Form& form);

private:
    Reply Dispatch(Endpoint endpoint, const Form& form);
    Reply RegisterDevice(const Form& form);
    Reply SaveListing(const Form& form);
    Reply Login(const Form& form);
    Reply UploadRank(const Form& form);
    Reply Ranking(const Form& form, bool today);
    Reply ServerTime();
    bool Allow(std::string_view device);

    RecordStore& store_;
    RateLimiter& limiter_;
    ServerClock clock_;
};

}  // namespace vserver
