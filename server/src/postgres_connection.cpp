/*
 * Runs SQL over one libpq connection and gives the rows back as text. Query first makes sure the
 * connection is up, writes each parameter as text, prepares the statement the first time its SQL
 * is seen in this session and then executes it by name. A failed step becomes a StoreError, and
 * the owning Result frees libpq's memory on that path as well. The statement map mirrors what the
 * database session holds, so it must be emptied whenever the session is replaced.
 */
#include "server/src/postgres_connection.h"

#include <libpq-fe.h>

#include <charconv>
#include <memory>

namespace vserver {
namespace {

// An arbitrary key shared by every server: the first to take it creates the tables.
constexpr std::string_view kSchemaLockKey = "7466529";

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// Only the primary message: the detail line may quote the values of a row.
std::string ErrorOf(const PGresult* result, pg_conn* connection) {
    const char* primary = result != nullptr ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    return primary != nullptr ? primary : PQerrorMessage(connection);
}

void CheckResult(const Result& result, pg_conn* connection, std::string_view what) {
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    std::string message = "postgresql: ";
    message += what;
    message += ": ";
    message += ErrorOf(result.get(), connection);
    throw StoreError(message);
}

std::string AsText(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    char buffer[32];
    // to_chars ignores the locale and writes the shortest digits that read back to the same
    // double, 0.1 as "0.1"; 32 bytes hold the longest double or 64-bit integer.
    const std::to_chars_result written =
        std::holds_alternative<double>(value)
            ? std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value))
            : std::to_chars(buffer, buffer + sizeof buffer, std::get<std::int64_t>(value));
    return std::string(buffer, written.ptr);
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& address) : connection_(PQconnectdb(address.c_str())) {
    if (PQstatus(connection_) != CONNECTION_OK) {
        const std::string message = std::string("postgresql: connect: ") + PQerrorMessage(connection_);
        // The destructor does not run when a constructor throws, so the connection is closed here,
        // after its message was copied.
        PQfinish(connection_);
        throw StoreError(message);
    }
}

PostgresConnection::~PostgresConnection() {
    PQfinish(connection_);
}

void PostgresConnection::ReconnectIfLost() {
    if (PQstatus(connection_) == CONNECTION_OK) return;
    // The names belong to the old session: if kept, Prepared would return names the new one does
    // not know.
    statements_.clear();
    PQreset(connection_);
    if (PQstatus(connection_) != CONNECTION_OK) {
        throw StoreError(std::string("postgresql: reconnect: ") + PQerrorMessage(connection_));
    }
}

const std::string& PostgresConnection::Prepared(const std::string& sql, int parameterCount) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    // The map only grows within a session, so its size gives an unused name: s0, s1, s2.
    std::string name = "s" + std::to_string(statements_.size());
    const Result result(PQprepare(connection_, name.c_str(), sql.c_str(), parameterCount, nullptr));
    CheckResult(result, connection_, "prepare");
    return statements_.emplace(sql, std::move(name)).first->second;
}

std::vector<SqlRow> PostgresConnection::Query(std::string_view sql, std::span<const SqlValue> parameters) {
    ReconnectIfLost();
    std::vector<std::string> texts;
    std::vector<const char*> values;
    texts.reserve(parameters.size());
    values.reserve(parameters.size());
    // The reserve above keeps texts from reallocating, which would move short strings and leave
    // earlier c_str pointers dangling.
    for (const SqlValue& parameter : parameters) values.push_back(texts.emplace_back(AsText(parameter)).c_str());
    const int count = static_cast<int>(parameters.size());
    const std::string& name = Prepared(std::string(sql), count);
    const Result result(PQexecPrepared(connection_, name.c_str(), count, values.data(), nullptr, nullptr, 0));
    CheckResult(result, connection_, "run a statement");
    std::vector<SqlRow> rows(static_cast<std::size_t>(PQntuples(result.get())));
    const int columns = PQnfields(result.get());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].reserve(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column) {
            // A NULL column arrives as empty text, the same as a stored empty string.
            rows[row].emplace_back(PQgetvalue(result.get(), static_cast<int>(row), column));
        }
    }
    return rows;
}

void PostgresConnection::ApplySchema(std::string_view statements) {
    ReconnectIfLost();
    // The lock lasts until the transaction ends, so a second server starting at the same time
    // waits here and then finds the tables made.
    std::string script = "BEGIN; SELECT pg_advisory_xact_lock(";
    script += kSchemaLockKey;
    script += ");";
    script += statements;
    script += "COMMIT;";
    const Result result(PQexec(connection_, script.c_str()));
    try {
        CheckResult(result, connection_, "create the tables");
    } catch (const StoreError&) {
        // A failed script leaves its transaction open and aborted; until it is rolled back,
        // PostgreSQL refuses further statements on this connection.
        const Result rollback(PQexec(connection_, "ROLLBACK;"));
        throw;
    }
}

}  // namespace vserver
