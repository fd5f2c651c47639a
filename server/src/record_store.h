#pragma once
// What the game server keeps: devices with the hash of their upload secret, accounts, and the
// best score of each account per ranking, all time and per calendar day. Works the same over
// SQLite and PostgreSQL; every operation throws StoreError when the database fails.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/src/connection_pool.h"

namespace vserver {

struct SignIn {
    std::string platformType;     // "guest" for a guest login
    std::string platformAccount;  // the device id for a guest login
    std::string udid;             // the device signing in
    std::string nikename;
    std::string head;
};

struct ScoreUpload {
    std::string gameCode;
    std::string rankName;
    std::int64_t day = 0;  // YYYYMMDD
    std::string account;
    std::string userName;
    int userHead = 0;
    double score = 0;
    std::int64_t uploadedAt = 0;  // microseconds since the epoch: ties go to the earlier upload
};

struct RankingRow {
    std::string account;
    int userHead = 0;
    std::string userName;
    double score = 0;
};

struct StoreListing {
    std::string platformId;
    std::string platformUrl;
    std::string platformVersion;
    std::string name;
};

class RecordStore {
public:
    // Creates the tables when they are missing.
    explicit RecordStore(std::unique_ptr<ConnectionPool> pool);

    void AddDevice(const std::string& udid, const std::string& secretHash, std::int64_t now);
    bool DeviceExists(const std::string& udid);
    // The account of that platform identity, created as `newAccount` when it has none; its device,
    // nickname and head become the given ones.
    std::string SignInAccount(const SignIn& signIn, const std::string& newAccount, std::int64_t now);
    // The secret hash of the device the account last signed in from.
    std::optional<std::string> SecretHashOfAccount(const std::string& account);
    // Keeps the better of the stored and the uploaded score, all time and for the day; the name
    // and head always become the uploaded ones.
    void RecordScore(const ScoreUpload& upload);
    // Best first; equal scores in the order they were reached. `day` 0 is the all-time list.
    std::vector<RankingRow> Ranking(const std::string& gameCode, const std::string& rankName, std::int64_t day,
                                    int limit);
    void SaveListing(const StoreListing& listing, std::int64_t now);

private:
    std::unique_ptr<ConnectionPool> pool_;
};

}  // namespace vserver
