/*
 * Checks how a JSON text of game keys, each with a list of parameters, becomes the reply for one
 * key. Bad parts inside it are dropped one by one, while a text that is not a JSON object is
 * refused as a whole.
 */
#include "server/src/param_catalogue.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace vserver {
namespace {

using nlohmann::json;

const std::string kKey = "0123456789abcdef0123456789abcdef";

// A numeric value is answered as text, 3 as "3", and a missing remark as empty text. The repeated
// ShowBanner is kept, so the count is 3.
TEST(ParamCatalogueTest, AnswersTheClientsRecordForAKnownGameKey) {
    const auto catalogue = ParamCatalogue::Parse(R"({")" + kKey + R"(": [
        {"name": "ShowBanner", "value": "1", "remark": "banner on"},
        {"name": "InterCount", "value": 3},
        {"name": "ShowBanner", "value": "0"}]})");
    ASSERT_TRUE(catalogue);
    const Reply reply = catalogue->For(kKey);
    ASSERT_EQ(reply.status, 200);
    const json body = json::parse(reply.body);
    // The code is a number here, not text as in the game API's replies.
    EXPECT_EQ(body["code"], 0);
    EXPECT_EQ(body["dataCount"], 3);
    // Order kept: the client answers the first entry of a name.
    EXPECT_EQ(body["dataList"][0], (json{{"name", "ShowBanner"}, {"value", "1"}, {"remark", "banner on"}}));
    EXPECT_EQ(body["dataList"][1]["value"], "3");
    EXPECT_EQ(body["dataList"][1]["remark"], "");
}

TEST(ParamCatalogueTest, AnUnknownKeyIsNotFoundSoTheClientKeepsItsCache) {
    const auto catalogue = ParamCatalogue::Parse(R"({")" + kKey + R"(": []})");
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->For(std::string(32, 'f')).status, 404);
    EXPECT_EQ(ParamCatalogue().For(kKey).status, 404);
}

// Five entries fall away: no value, no name, an empty name, a boolean value and a bare 7. Only C
// is left, so the count is 1.
TEST(ParamCatalogueTest, BadEntriesAndKeysCostOnlyThemselves) {
    const auto catalogue = ParamCatalogue::Parse(R"({
        "not-a-key": [{"name": "A", "value": "1"}],
        ")" + kKey + R"(": [{"name": "A"}, {"value": "2"}, {"name": "", "value": "3"}, {"name": "B", "value": true},
                            7, {"name": "C", "value": "ok"}]})");
    ASSERT_TRUE(catalogue);
    const json body = json::parse(catalogue->For(kKey).body);
    EXPECT_EQ(body["dataCount"], 1);
    EXPECT_EQ(body["dataList"][0]["name"], "C");
    EXPECT_EQ(catalogue->For("not-a-key").status, 404);
}

TEST(ParamCatalogueTest, AFileThatIsNotAnObjectIsRefused) {
    EXPECT_FALSE(ParamCatalogue::Parse("[1, 2]"));
    EXPECT_FALSE(ParamCatalogue::Parse("{broken"));
    EXPECT_FALSE(ParamCatalogue::Load("/nonexistent/params.json"));
}

}  // namespace
}  // namespace vserver
