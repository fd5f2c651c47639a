/*
 * Carries out the game's requests on decoded forms. Handle turns exceptions from Dispatch into a
 * reply, and the handlers that take a form share one order: read all fields, refuse if one is bad,
 * ask the rate limiter, and only then use the store. Registration issues an id and a secret, login
 * exchanges the id for an account, and uploads and rankings name that account. An upload must also
 * present the secret.
 */
#include "server/src/game_api.h"

#include <exception>

#include "server/src/field_reader.h"
#include "server/src/secrets.h"
#include "server/src/server_log.h"
#include "server/src/wire.h"

namespace vserver {
namespace {

using Presence = FieldReader::Presence;
using nlohmann::json;

constexpr std::size_t kIdentifierLength = 128;
constexpr std::size_t kNameLength = 32;
constexpr std::size_t kNicknameLength = 64;
constexpr std::size_t kTokenLength = 32;
constexpr std::size_t kAddressLength = 512;
constexpr int kMaxHead = 9999;
constexpr std::size_t kGameCodeDigits = 10;

// Checks the fields every request of the game carries and answers the game code (the store
// listing has none). The mobile type is checked but used for nothing.
std::string ReadCommon(FieldReader& fields, bool withGameCode = true) {
    fields.Token(wire::kMobileType, kTokenLength);
    return withGameCode ? fields.Digits(wire::kGameCode, kGameCodeDigits) : std::string();
}

Reply BadField(const FieldReader& fields) {
    std::string message = "invalid field: ";
    message += fields.firstBad();
    return Failure(wire::kBadRequest, message);
}

Reply TooManyRequests() {
    return Failure(wire::kTooManyRequests, "too many requests", 429);
}

// The kind keeps equal ids of different sorts apart in the limiter: "device:42" and "account:42"
// are separate keys.
std::string DeviceKey(std::string_view kind, std::string_view id) {
    std::string key(kind);
    key += ':';
    key += id;
    return key;
}

}  // namespace

GameApi::GameApi(RecordStore& store, RateLimiter& limiter, ServerClock clock)
    : store_(store), limiter_(limiter), clock_(std::move(clock)) {}

Reply GameApi::Handle(Endpoint endpoint, const Form& form) {
    try {
        return Dispatch(endpoint, form);
    } catch (const std::exception& error) {
        // The exception's text goes to the log only; the client gets a fixed message.
        LogLine(std::string("request failed: ") + error.what());
        return Failure(wire::kServerError, "server unavailable", 503);
    }
}

Reply GameApi::Dispatch(Endpoint endpoint, const Form& form) {
    switch (endpoint) {
        case Endpoint::RegisterMobile:
            // Presence alone decides, even with an empty value. SaveListing then refuses the empty
            // id as a bad token.
            return form.Get(wire::kPlatformId) ? SaveListing(form) : RegisterDevice(form);
        case Endpoint::Login:
            return Login(form);
        case Endpoint::UploadRank:
            return UploadRank(form);
        case Endpoint::TotalRank:
            return Ranking(form, false);
        case Endpoint::TodayRank:
            return Ranking(form, true);
        case Endpoint::ServerTime:
            return ServerTime();
    }
    // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
    // when a new endpoint is not handled.
    return Failure(wire::kBadRequest, "unknown request");
}

bool GameApi::Allow(std::string_view device) {
    return limiter_.Allow(device, clock_());
}

Reply GameApi::RegisterDevice(const Form& form) {
    FieldReader fields(form);
    // The device's own identifiers are checked but not kept: the server needs none of them.
    const std::string imei = fields.Text(wire::kImei, kIdentifierLength);
    const std::string androidId = fields.Text(wire::kAndroidId, kIdentifierLength);
    fields.Text(wire::kAddress, kIdentifierLength);
    ReadCommon(fields);
    if (!fields.ok()) return BadField(fields);
    // Both fields must be sent, but either may be empty; the imei is used only when the Android id
    // is.
    if (!Allow(DeviceKey("hardware", androidId.empty() ? imei : androidId))) return TooManyRequests();

    // Nothing ties the new id to an earlier registration, so a device that registers twice gets a
    // second id and secret.
    const std::string udid = NewId();
    const std::string secret = NewSecret();
    // The store receives only the hash, so the secret itself leaves in this reply and cannot be
    // looked up later. Storing comes first: if it throws, no secret is handed out.
    store_.AddDevice(udid, HashSecret(secret), MicrosecondsSinceEpoch(clock_()));
    return Success({{wire::kReplyUdid, udid}, {wire::kReplySecret, secret}});
}

Reply GameApi::SaveListing(const Form& form) {
    FieldReader fields(form);
    StoreListing listing;
    listing.platformId = fields.Token(wire::kPlatformId, kNicknameLength);
    listing.platformUrl = fields.Text(wire::kPlatformUrl, kAddressLength);
    listing.platformVersion = fields.Token(wire::kPlatformVersion, kTokenLength);
    listing.name = fields.Text(wire::kName, kNicknameLength);
    ReadCommon(fields, false);
    if (!fields.ok()) return BadField(fields);
    if (!Allow(DeviceKey("listing", listing.platformId))) return TooManyRequests();
    store_.SaveListing(listing, MicrosecondsSinceEpoch(clock_()));
    return Success(json::object());
}

Reply GameApi::Login(const Form& form) {
    FieldReader fields(form);
    SignIn signIn;
    // Any text: an id this server never issued is an unknown device, so the client registers anew.
    signIn.udid = fields.Text(wire::kUdid, kIdentifierLength);
    signIn.platformType = fields.Token(wire::kPlatformType, kTokenLength);
    signIn.nikename = fields.Text(wire::kNikename, kNicknameLength);
    const bool guest = signIn.platformType == wire::kGuestPlatform;
    // For a guest these two fields are not read at all, so leaving them out is no error and
    // sending them has no effect.
    if (!guest) {
        signIn.platformAccount = fields.Text(wire::kPlatformAccount, kIdentifierLength);
        signIn.head = fields.Text(wire::kHead, kAddressLength, Presence::Optional);
    }
    ReadCommon(fields);
    if (!fields.ok()) return BadField(fields);
    // A guest is identified by its device, so its account key is the device id. This waits until
    // the fields have passed their checks.
    if (guest) signIn.platformAccount = signIn.udid;
    if (!Allow(DeviceKey("device", signIn.udid))) return TooManyRequests();
    // Asked after the limiter, so requests with unknown ids are counted as well.
    if (!store_.DeviceExists(signIn.udid)) return Failure(wire::kUnknownDevice, "device not registered");

    // The reply must carry the account the store returns, not the fresh id passed in here.
    const std::string account = store_.SignInAccount(signIn, NewId(), MicrosecondsSinceEpoch(clock_()));
    json content = {{wire::kAccount, account}, {wire::kReplyNikename, signIn.nikename}};
    if (!guest) content[std::string(wire::kReplyHead)] = signIn.head;
    return Success(std::move(content));
}

Reply GameApi::UploadRank(const Form& form) {
    FieldReader fields(form);
    ScoreUpload upload;
    // This field holds the account here and in Ranking, whereas in Login the same key holds the
    // device id.
    upload.account = fields.Text(wire::kUdid, kIdentifierLength);
    upload.userHead = fields.Int(wire::kUserHead, 0, kMaxHead);
    upload.userName = fields.Text(wire::kUserName, kNameLength);
    upload.rankName = fields.Token(wire::kRankName, kTokenLength);
    upload.score = fields.Score(wire::kUserScore);
    const std::string secret = fields.Text(wire::kSecret, kIdentifierLength);
    upload.gameCode = ReadCommon(fields);
    if (!fields.ok()) return BadField(fields);
    // The claimed account is charged before the secret is compared, so failed tries count towards
    // its limit too.
    if (!Allow(DeviceKey("account", upload.account))) return TooManyRequests();

    const std::optional<std::string> secretHash = store_.SecretHashOfAccount(upload.account);
    // An unknown account and a wrong secret get the same answer, so the reply does not tell which
    // it was. The first test also guards the dereference in the second.
    if (!secretHash || !SecretMatches(secret, *secretHash)) {
        return Failure(wire::kNotAllowed, "unknown account or wrong secret");
    }
    // One clock reading serves both values. With two, an upload around midnight could be stored
    // with a day that does not match its time.
    const auto now = clock_();
    upload.day = CalendarDay(now);
    upload.uploadedAt = MicrosecondsSinceEpoch(now);
    store_.RecordScore(upload);
    return Success(json::object());
}

Reply GameApi::Ranking(const Form& form, bool today) {
    FieldReader fields(form);
    const std::string account = fields.Text(wire::kUdid, kIdentifierLength);
    const std::string rankName = fields.Token(wire::kRankName, kTokenLength);
    const std::string gameCode = ReadCommon(fields);
    if (!fields.ok()) return BadField(fields);
    // The account serves only as the limiter key here; it is not looked up, and no secret is asked
    // for.
    if (!Allow(DeviceKey("account", account))) return TooManyRequests();

    // The total ranking passes 0 in place of a calendar day.
    const std::int64_t day = today ? CalendarDay(clock_()) : 0;
    json rows = json::array();
    int place = 0;
    for (const RankingRow& row : store_.Ranking(gameCode, rankName, day, kRankingRows)) {
        json entry = {{wire::kUdid, row.account},
                      {wire::kRank, ++place},
                      {wire::kUserHead, row.userHead},
                      {wire::kUserName, row.userName},
                      {wire::kUserScore, row.score}};
        rows.push_back(std::move(entry));
    }
    return Success(std::move(rows));
}

Reply GameApi::ServerTime() {
    const auto now = clock_();
    // The cast drops the fraction of a millisecond: 1,999 microseconds gives 1.
    return Success(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
}

}  // namespace vserver
