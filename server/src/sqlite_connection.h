#pragma once
// SQLite as the embedded store: one file in WAL mode, so readers never wait for the writer.
#include <string>
#include <unordered_map>

#include "server/src/sql_connection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vserver {

class SqliteConnection final : public SqlConnection {
public:
    // ":memory:" opens a private in-memory database. Throws StoreError.
    explicit SqliteConnection(const std::string& path);
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection() override;

    std::vector<SqlRow> Query(std::string_view sql, std::span<const SqlValue> parameters) override;
    void ApplySchema(std::string_view statements) override;

private:
    sqlite3_stmt* Prepared(std::string_view sql);
    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* db_ = nullptr;
    // Statements by their text; the texts are the store's constants, so the cache stays small.
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace vserver
