#pragma once
// PostgreSQL as the shared store: several stateless servers behind one load balancer use one database.
#include <string>
#include <unordered_map>

#include "server/src/sql_connection.h"

struct pg_conn;

namespace vserver {

class PostgresConnection final : public SqlConnection {
public:
    // A libpq connection string or URI ("postgresql://host/db"). Throws StoreError.
    explicit PostgresConnection(const std::string& address);
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;
    ~PostgresConnection() override;

    std::vector<SqlRow> Query(std::string_view sql, std::span<const SqlValue> parameters) override;
    void ApplySchema(std::string_view statements) override;

private:
    // The name of the statement prepared on this connection for the text.
    const std::string& Prepared(const std::string& sql, int parameterCount);
    // A lost connection is reopened before the next statement; prepared statements went with it.
    void ReconnectIfLost();

    pg_conn* connection_ = nullptr;
    std::unordered_map<std::string, std::string> statements_;
};

}  // namespace vserver
