#include "server/src/store_opening.h"

#include "server/src/postgres_connection.h"
#include "server/src/sqlite_connection.h"

namespace vserver {
namespace {

// SQLite has one writer at a time; more connections only help readers.
constexpr std::size_t kSqliteConnections = 4;
constexpr std::size_t kPostgresConnections = 8;

}  // namespace

bool NamesPostgres(const std::string& database) {
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

std::unique_ptr<RecordStore> OpenRecordStore(const std::string& database) {
    if (NamesPostgres(database)) {
        return std::make_unique<RecordStore>(std::make_unique<ConnectionPool>(
            [&] { return std::make_unique<PostgresConnection>(database); }, kPostgresConnections));
    }
    // Each connection to ":memory:" would be a database of its own.
    const std::size_t connections = database == ":memory:" ? 1 : kSqliteConnections;
    return std::make_unique<RecordStore>(
        std::make_unique<ConnectionPool>([&] { return std::make_unique<SqliteConnection>(database); }, connections));
}

}  // namespace vserver
