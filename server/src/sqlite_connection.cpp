/*
 * Runs parameterised statements on one SQLite handle. Query finds or prepares the statement for a
 * text, binds its parameters, steps it to the end and copies the cells out as text, while a guard
 * readies the statement for its next use. Failures surface as StoreError with SQLite's own
 * message. The handle is opened without SQLite's mutex, so only one thread at a time may use a
 * connection.
 */
#include "server/src/sqlite_connection.h"

#include <sqlite3.h>

#include <charconv>

namespace vserver {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// Resets a statement whatever way its run ends, so it can be bound again.
class StatementRun {
public:
    explicit StatementRun(sqlite3_stmt* statement) : statement_(statement) {}
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;
    // Runs on a throw as well, since an unfinished statement would keep its transaction open. A
    // reset alone leaves the old values bound, hence the second call.
    ~StatementRun() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    sqlite3_stmt* statement_;
};

// "$3" names the third parameter.
std::size_t ParameterNumber(const char* name) {
    std::size_t number = 0;
    // A plain "?" parameter has no name. Numbers start at 1, so 0 tells the caller that the name
    // is unusable.
    if (name == nullptr || name[0] != '$') return 0;
    const std::string_view digits(name + 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    const std::string& text = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive this call.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    bool ready = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) == SQLITE_OK;
    if (ready) sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // WAL: readers go on while one writer commits. NORMAL sync keeps every commit across a crash
    // of the process; only a power cut may lose the last ones.
    ready = ready && (path == ":memory:" || sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;",
                                                         nullptr, nullptr, nullptr) == SQLITE_OK);
    if (!ready) {
        // The destructor does not run for a constructor that throws.
        const std::string message =
            "sqlite: open " + path + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : "no memory");
        // A failed open can still leave a handle that must be closed; closing a null one does
        // nothing. The message is copied first because it belongs to the handle.
        sqlite3_close(db_);
        throw StoreError(message);
    }
}

SqliteConnection::~SqliteConnection() {
    // Statements go first: sqlite3_close refuses to close a handle that still has some.
    for (auto& entry : statements_) sqlite3_finalize(entry.second);
    sqlite3_close(db_);
}

void SqliteConnection::Fail(std::string_view what) const {
    std::string message = "sqlite: ";
    message += what;
    message += ": ";
    message += sqlite3_errmsg(db_);
    throw StoreError(message);
}

sqlite3_stmt* SqliteConnection::Prepared(std::string_view sql) {
    auto found = statements_.find(std::string(sql));
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    // A statement that fails to prepare throws before it reaches the cache.
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK) {
        Fail("prepare");
    }
    statements_.emplace(std::string(sql), statement);
    return statement;
}

std::vector<SqlRow> SqliteConnection::Query(std::string_view sql, std::span<const SqlValue> parameters) {
    sqlite3_stmt* statement = Prepared(sql);
    const StatementRun run(statement);
    const int count = sqlite3_bind_parameter_count(statement);
    // SQLite numbers named parameters by first appearance, not by their digits. In "b = $2 AND a =
    // $1" index 1 is "$2", so it takes parameters[1].
    for (int index = 1; index <= count; ++index) {
        const std::size_t number = ParameterNumber(sqlite3_bind_parameter_name(statement, index));
        if (number == 0 || number > parameters.size()) Fail("a statement names a missing parameter");
        if (Bind(statement, index, parameters[number - 1]) != SQLITE_OK) Fail("bind");
    }
    std::vector<SqlRow> rows;
    const int columns = sqlite3_column_count(statement);
    for (;;) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE) return rows;
        if (step != SQLITE_ROW) Fail("step");
        SqlRow& row = rows.emplace_back();
        row.reserve(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text != nullptr ? text : "");
        }
    }
}

void SqliteConnection::ApplySchema(std::string_view statements) {
    // IMMEDIATE takes the write lock at once: two servers starting on one file create the tables once.
    std::string script = "BEGIN IMMEDIATE;";
    // The text is joined to COMMIT as it stands, so its last statement must end with a semicolon.
    script += statements;
    script += "COMMIT;";
    if (sqlite3_exec(db_, script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Copied before the rollback, which replaces the handle's last error.
        const std::string message = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
        throw StoreError("sqlite: create the tables: " + message);
    }
}

}  // namespace vserver
