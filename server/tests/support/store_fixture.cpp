/*
 * Opens the store each parameterised case runs on and builds the forms and game codes the tests
 * send. SetUp makes a fresh folder and asks OpenTestStore for a store; a null result carries a
 * reason, which becomes the skip message. TearDown undoes this in reverse order.
 */
#include "server/tests/support/store_fixture.h"

#include <cstdlib>
#include <random>

#include "server/src/store_opening.h"

namespace vserver::testing_support {
namespace fs = std::filesystem;

std::unique_ptr<RecordStore> OpenTestStore(StoreKind kind, const fs::path& folder, std::string& skip) {
    if (kind == StoreKind::Sqlite) return OpenRecordStore((folder / "records.db").string());
    const char* address = std::getenv("VINESWING_TEST_POSTGRES");
    if (address == nullptr || *address == '\0') {
        skip = "no PostgreSQL: run server/tests/with_postgres.sh (sets VINESWING_TEST_POSTGRES)";
        return nullptr;
    }
    return OpenRecordStore(address);
}

std::string FormText(std::initializer_list<std::pair<std::string, std::string>> fields) {
    const auto encode = [](const std::string& text) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string encoded;
        for (const char c : text) {
            // A plain char may be negative, which isalnum does not accept and which would spoil
            // the shift below. As an unsigned byte, 0xC3 gives the digits C and 3, so it is
            // written as %C3.
            const auto byte = static_cast<unsigned char>(c);
            if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
                encoded += c;
            } else {
                encoded += '%';
                encoded += kDigits[byte >> 4];
                encoded += kDigits[byte & 0x0f];
            }
        }
        return encoded;
    };
    std::string text;
    for (const auto& field : fields) {
        if (!text.empty()) text += '&';
        text += encode(field.first) + "=" + encode(field.second);
    }
    return text;
}

Form MakeForm(std::initializer_list<std::pair<std::string, std::string>> fields) {
    return Form::Parse(FormText(fields)).value();
}

std::string FreshGameCode() {
    static std::mt19937_64 random{std::random_device{}()};
    // The remainder runs from 0 to 8,999,999,999, so the sum stays between 1,000,000,000 and
    // 9,999,999,999: ten digits with no leading zero.
    return std::to_string(1'000'000'000 + random() % 9'000'000'000ULL);
}

void StoreTest::SetUp() {
    folder_ = fs::temp_directory_path() / ("vs_server_test_" + FreshGameCode());
    fs::create_directories(folder_);
    std::string skip;
    store_ = OpenTestStore(GetParam(), folder_, skip);
    if (!store_) GTEST_SKIP() << skip;
}

void StoreTest::TearDown() {
    // The store goes first so that its database file is no longer in use when the folder is
    // removed. After a skip it is already null and the reset does nothing.
    store_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string StoreKindName(const testing::TestParamInfo<StoreKind>& info) {
    return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

}  // namespace vserver::testing_support
