#pragma once
// Runs a suite once over SQLite (a file in a fresh folder) and once over PostgreSQL. The PostgreSQL
// cases need VINESWING_TEST_POSTGRES (a connection URI; server/tests/with_postgres.sh sets one up)
// and are skipped without it. Each case plays under a game code of its own, so cases never see
// each other's rankings in a shared database.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "server/src/form.h"
#include "server/src/record_store.h"

namespace vserver::testing_support {

enum class StoreKind { Sqlite, Postgres };

// The store of this kind, or nothing when the kind is not available here (the reason in `skip`).
std::unique_ptr<RecordStore> OpenTestStore(StoreKind kind, const std::filesystem::path& folder, std::string& skip);

// "key=value&..." with both sides percent-encoded, as the game's client writes a form.
std::string FormText(std::initializer_list<std::pair<std::string, std::string>> fields);
Form MakeForm(std::initializer_list<std::pair<std::string, std::string>> fields);

// A random 10-digit game code.
std::string FreshGameCode();

// A clock the test moves by hand.
struct ManualClock {
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
};

class StoreTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path folder_;
    std::unique_ptr<RecordStore> store_;
};

std::string StoreKindName(const testing::TestParamInfo<StoreKind>& info);

}  // namespace vserver::testing_support

#define VSERVER_INSTANTIATE_FOR_EACH_STORE(Suite)                                              \
    INSTANTIATE_TEST_SUITE_P(Stores, Suite,                                                    \
                             testing::Values(::vserver::testing_support::StoreKind::Sqlite,    \
                                             ::vserver::testing_support::StoreKind::Postgres), \
                             ::vserver::testing_support::StoreKindName)
