#pragma once
// The one interface both databases implement: parameterised statements in, rows of text out.
// SQL text never holds a value from outside; values travel only as parameters ($1, $2, ...).
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vserver {

using SqlValue = std::variant<std::int64_t, double, std::string>;
// One result row; a NULL cell reads as the empty text.
using SqlRow = std::vector<std::string>;

// A database failure: lost connection, busy past the time-out, full disk. The message may name the
// statement but never a parameter's value.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    // Runs one statement with its parameters; throws StoreError.
    virtual std::vector<SqlRow> Query(std::string_view sql, std::span<const SqlValue> parameters) = 0;
    // Creates the tables once, even when several servers start against one database together.
    virtual void ApplySchema(std::string_view statements) = 0;
};

}  // namespace vserver
