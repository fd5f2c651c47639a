#pragma once
// Opens the store the --db option names: "postgresql://..." (or "postgres://...") for PostgreSQL,
// anything else as an SQLite file (":memory:" for a private in-memory one).
#include <memory>
#include <string>

#include "server/src/record_store.h"

namespace vserver {

bool NamesPostgres(const std::string& database);

// Throws StoreError when the database cannot be opened or its tables cannot be created.
std::unique_ptr<RecordStore> OpenRecordStore(const std::string& database);

}  // namespace vserver
