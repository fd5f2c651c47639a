/*
 * Exercises store link mapping and a Platform's address opening, language and focus event. The
 * fixture's Platform keeps its data in a temporary folder and has openUrls off, so an opened
 * address is only recorded and can be read back.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include "engine/platform/store_address.h"
#include "tests/platform/temp_folder.h"

namespace eng {
namespace {

TEST(StoreAddress, MapsMarketDetailsLinksAndKeepsOthers) {
    const std::string web = "https://store.example/app?id=";
    EXPECT_EQ(MapStoreAddress("market://details?id=com.x.game", web), web + "com.x.game");
    // The text after id= is carried over whole, further parameters included.
    EXPECT_EQ(MapStoreAddress("market://details?id=com.x&ref=menu", web), web + "com.x&ref=menu");
    EXPECT_EQ(MapStoreAddress("https://example.com/page", web), "https://example.com/page");
    EXPECT_EQ(MapStoreAddress("market://details?id=a", kDefaultStoreWebAddress),
              "https://play.google.com/store/apps/details?id=a");
}

class PlatformFixture : public ::testing::Test {
protected:
    test::TempFolder folder;
    // Takes its data folder from the member above, which therefore has to be declared first.
    Platform platform{{.dataFolder = folder.path(), .language = "zh", .openUrls = false}};
};

TEST_F(PlatformFixture, OpenUrlRecordsTheMappedAddressWithoutABrowser) {
    EXPECT_TRUE(platform.OpenURL("market://details?id=com.x"));
    EXPECT_EQ(platform.lastOpenedUrl(), "https://play.google.com/store/apps/details?id=com.x");
}

TEST_F(PlatformFixture, LanguageOverrideAndHostName) {
    EXPECT_EQ(platform.language(), "zh");
    EXPECT_TRUE(platform.isChinese());
    EXPECT_FALSE(platform.deviceName().empty());
}

TEST_F(PlatformFixture, FocusChangedRaisesOnlyOnAChange) {
    std::vector<bool> seen;
    platform.focusChanged.Subscribe([&](bool focused) { seen.push_back(focused); });
    // Focus is already true at the start, so this call raises nothing. The second false is dropped
    // too, leaving two events from four calls.
    platform.SetFocus(true);
    platform.SetFocus(false);
    platform.SetFocus(false);
    platform.SetFocus(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(platform.hasFocus());
}

}  // namespace
}  // namespace eng
