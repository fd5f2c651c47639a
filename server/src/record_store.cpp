/*
 * Keeps devices, accounts, scores and store listings in SQL text that is the same for both
 * databases. The constructor creates the tables; after that each operation binds its values to the
 * numbered placeholders in order and runs one statement through the pool. Insert-or-update steps
 * are single upserts, so servers sharing the database need no transaction around them. Cells come
 * back as text, and ParseCell turns the numeric ones into numbers.
 */
#include "server/src/record_store.h"

#include <charconv>
#include <string_view>

namespace vserver {
namespace {

// One text for both databases: only types, upserts and RETURNING that SQLite and PostgreSQL share.
constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS devices (
    udid TEXT PRIMARY KEY,
    secret_hash TEXT NOT NULL,
    created_at BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS accounts (
    account_id TEXT PRIMARY KEY,
    platform_type TEXT NOT NULL,
    platform_account TEXT NOT NULL,
    udid TEXT NOT NULL REFERENCES devices (udid),
    nikename TEXT NOT NULL,
    head TEXT NOT NULL,
    last_login BIGINT NOT NULL,
    UNIQUE (platform_type, platform_account));
CREATE TABLE IF NOT EXISTS scores (
    game_code TEXT NOT NULL,
    rank_name TEXT NOT NULL,
    period BIGINT NOT NULL,
    account_id TEXT NOT NULL,
    user_name TEXT NOT NULL,
    user_head BIGINT NOT NULL,
    score DOUBLE PRECISION NOT NULL,
    uploaded_at BIGINT NOT NULL,
    PRIMARY KEY (game_code, rank_name, period, account_id));
CREATE INDEX IF NOT EXISTS scores_by_place ON scores (game_code, rank_name, period, score DESC, uploaded_at);
CREATE TABLE IF NOT EXISTS store_listings (
    platform_id TEXT PRIMARY KEY,
    platform_url TEXT NOT NULL,
    platform_version TEXT NOT NULL,
    name TEXT NOT NULL,
    updated_at BIGINT NOT NULL);
)sql";

// Has no conflict clause: a udid already stored breaks the primary key, so the statement fails and
// the first secret hash stays.
constexpr std::string_view kAddDevice = "INSERT INTO devices (udid, secret_hash, created_at) VALUES ($1, $2, $3)";

constexpr std::string_view kDeviceExists = "SELECT 1 FROM devices WHERE udid = $1";

// The conflict is on the platform identity, so a repeated sign-in updates the row but keeps its
// account_id. RETURNING gives the id in force: offered A on the first sign-in and B on the second,
// it answers A both times.
constexpr std::string_view kSignIn = R"sql(
INSERT INTO accounts (account_id, platform_type, platform_account, udid, nikename, head, last_login)
VALUES ($1, $2, $3, $4, $5, $6, $7)
ON CONFLICT (platform_type, platform_account) DO UPDATE SET
    udid = excluded.udid, nikename = excluded.nikename, head = excluded.head, last_login = excluded.last_login
RETURNING account_id)sql";

// The join follows the udid that the latest sign-in wrote, so after a move to another device only
// the new device's hash is found.
constexpr std::string_view kSecretHashOfAccount = R"sql(
SELECT devices.secret_hash FROM accounts JOIN devices ON devices.udid = accounts.udid
WHERE accounts.account_id = $1)sql";

// Period 0 holds the all-time best, the day's row the day's best; one statement keeps both in step.
constexpr std::string_view kRecordScore = R"sql(
INSERT INTO scores (game_code, rank_name, period, account_id, user_name, user_head, score, uploaded_at)
VALUES ($1, $2, 0, $3, $4, $5, $6, $7), ($1, $2, $8, $3, $4, $5, $6, $7)
ON CONFLICT (game_code, rank_name, period, account_id) DO UPDATE SET
    user_name = excluded.user_name,
    user_head = excluded.user_head,
    uploaded_at = CASE WHEN excluded.score > scores.score THEN excluded.uploaded_at ELSE scores.uploaded_at END,
    score = CASE WHEN excluded.score > scores.score THEN excluded.score ELSE scores.score END)sql";

// The last two sort keys settle ties completely, so LIMIT cuts unchanged data at the same place on
// every read. Two scores of 50 uploaded at 10 and 20 rank in that order.
constexpr std::string_view kRanking = R"sql(
SELECT account_id, user_head, user_name, score FROM scores
WHERE game_code = $1 AND rank_name = $2 AND period = $3
ORDER BY score DESC, uploaded_at ASC, account_id ASC
LIMIT $4)sql";

constexpr std::string_view kSaveListing = R"sql(
INSERT INTO store_listings (platform_id, platform_url, platform_version, name, updated_at)
VALUES ($1, $2, $3, $4, $5)
ON CONFLICT (platform_id) DO UPDATE SET
    platform_url = excluded.platform_url, platform_version = excluded.platform_version,
    name = excluded.name, updated_at = excluded.updated_at)sql";

template <typename Number>
Number ParseCell(const std::string& cell) {
    Number number{};
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, number);
    // The whole cell must be one number in range: "12" gives 12, while "", "12x" or, for an int,
    // "1.5" throw.
    if (cell.empty() || error != std::errc() || stop != end) throw StoreError("a stored number does not read back");
    return number;
}

}  // namespace

RecordStore::RecordStore(std::unique_ptr<ConnectionPool> pool) : pool_(std::move(pool)) {
    // Uses the member, as the parameter has been moved from. IF NOT EXISTS makes it harmless to
    // apply the schema at every start.
    pool_->Acquire()->ApplySchema(kSchema);
}

void RecordStore::AddDevice(const std::string& udid, const std::string& secretHash, std::int64_t now) {
    const SqlValue parameters[] = {udid, secretHash, now};
    pool_->Acquire()->Query(kAddDevice, parameters);
}

bool RecordStore::DeviceExists(const std::string& udid) {
    const SqlValue parameters[] = {udid};
    return !pool_->Acquire()->Query(kDeviceExists, parameters).empty();
}

std::string RecordStore::SignInAccount(const SignIn& signIn, const std::string& newAccount, std::int64_t now) {
    const SqlValue parameters[] = {
        newAccount, signIn.platformType, signIn.platformAccount, signIn.udid, signIn.nikename, signIn.head, now};
    const std::vector<SqlRow> rows = pool_->Acquire()->Query(kSignIn, parameters);
    // The upsert returns one row whether it inserted or updated, so any other shape is an error.
    if (rows.size() != 1 || rows[0].size() != 1) throw StoreError("a sign-in returned no account");
    return rows[0][0];
}

std::optional<std::string> RecordStore::SecretHashOfAccount(const std::string& account) {
    const SqlValue parameters[] = {account};
    const std::vector<SqlRow> rows = pool_->Acquire()->Query(kSecretHashOfAccount, parameters);
    if (rows.empty() || rows[0].empty()) return std::nullopt;
    return rows[0][0];
}

// With 50 stored, an upload of 40 or of another 50 keeps both the score and its time, since the
// comparison is strict; 70 replaces both. The day must not be 0: the two inserted rows would then
// share one key, which PostgreSQL refuses within one upsert.
void RecordStore::RecordScore(const ScoreUpload& upload) {
    const SqlValue parameters[] = {
        upload.gameCode, upload.rankName,   upload.account, upload.userName, std::int64_t{upload.userHead},
        upload.score,    upload.uploadedAt, upload.day};
    pool_->Acquire()->Query(kRecordScore, parameters);
}

std::vector<RankingRow> RecordStore::Ranking(const std::string& gameCode, const std::string& rankName, std::int64_t day,
                                             int limit) {
    const SqlValue parameters[] = {gameCode, rankName, day, std::int64_t{limit}};
    const std::vector<SqlRow> rows = pool_->Acquire()->Query(kRanking, parameters);
    std::vector<RankingRow> ranking;
    ranking.reserve(rows.size());
    for (const SqlRow& row : rows) {
        if (row.size() != 4) throw StoreError("a ranking row has the wrong shape");
        // The cell order follows the SELECT list of kRanking: account, head, name, score. Change
        // both together.
        ranking.push_back({row[0], ParseCell<int>(row[1]), row[2], ParseCell<double>(row[3])});
    }
    return ranking;
}

void RecordStore::SaveListing(const StoreListing& listing, std::int64_t now) {
    const SqlValue parameters[] = {listing.platformId, listing.platformUrl, listing.platformVersion, listing.name, now};
    pool_->Acquire()->Query(kSaveListing, parameters);
}

}  // namespace vserver
