#pragma once
// A fixed set of database connections shared by the request threads: a request leases one for the
// statements it runs and gives it back at the end of its scope. The pool outlives every lease.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/src/sql_connection.h"

namespace vserver {

class ConnectionPool {
public:
    using Opener = std::function<std::unique_ptr<SqlConnection>()>;

    // Opens every connection now, so a database that cannot be reached stops the start-up.
    ConnectionPool(const Opener& open, std::size_t size);

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<SqlConnection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { pool_.GiveBack(std::move(connection_)); }
        SqlConnection* operator->() const { return connection_.get(); }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<SqlConnection> connection_;
    };

    // Waits until a connection is free.
    Lease Acquire();

private:
    void GiveBack(std::unique_ptr<SqlConnection> connection);

    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<SqlConnection>> idle_;
};

}  // namespace vserver
