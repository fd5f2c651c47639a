// The analytics stand-in's writer: lines queued on the main thread reach the file whole and in
// order while the worker writes.
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/JsonLinesAppender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/temp_folder.h"

namespace zt {
namespace {

// Two lines run together would come back as one wrong entry, and a torn line as a wrong text, so
// comparing the lists shows both.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(JsonLinesAppenderThreadedTest, LinesArriveWholeAndInOrderAndTheLastOnesBeforeTheWriterGoes) {
    eng::test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "lines.jsonl";
    std::vector<std::string> expected;
    {
        // The inner scope ends the appender's life before the file is read again. Lines queued
        // after the Flush below are written by then without another Flush.
        JsonLinesAppender appender(file);
        for (int i = 0; i < 500; ++i) {
            expected.push_back("{\"n\":" + std::to_string(i) + "}");
            appender.Append(expected.back());
            // Indexes 0 to 250 have been queued at this point, which makes 251 lines.
            if (i == 250) {
                appender.Flush();
                EXPECT_EQ(ReadLines(file).size(), 251u) << "everything queued so far is written";
            }
        }
    }
    EXPECT_EQ(ReadLines(file), expected);
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "the user's alone";
}

TEST(JsonLinesAppenderThreadedTest, AFullFileMakesRoomSoTheTwoNewestGenerationsStayBounded) {
    eng::test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "lines.jsonl";
    const std::filesystem::path older = folder.path() / "lines.jsonl.1";
    constexpr std::uintmax_t kMaxBytes = 100;
    std::vector<std::string> expected;
    {
        JsonLinesAppender appender(file, kMaxBytes);
        for (int i = 0; i < 1000; ++i) {
            // Counting from 1000 keeps the numbers at four digits up to 1999, so the lines are
            // equally long.
            expected.push_back("{\"n\":" + std::to_string(1000 + i) + "}");
            appender.Append(expected.back());
            // Flushing after each line keeps the lines from piling up into one large write, so the
            // size limit comes into play many times over.
            appender.Flush();
        }
    }
    const std::uintmax_t lineBytes = expected.back().size() + 1;
    // A line is 10 characters and a newline, 11 bytes, so a file may pass the limit of 100 by less
    // than one line and stays under 111.
    EXPECT_LT(std::filesystem::file_size(file), kMaxBytes + lineBytes);
    EXPECT_LT(std::filesystem::file_size(older), kMaxBytes + lineBytes);
    std::vector<std::string> kept = ReadLines(older);
    const std::vector<std::string> newest = ReadLines(file);
    kept.insert(kept.end(), newest.begin(), newest.end());
    ASSERT_FALSE(kept.empty());
    // The older file's lines go before the newer one's. If 15 lines were kept, they must be
    // numbers 1985 to 1999. A line lost between the two files would shift the comparison and fail
    // it.
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), expected.end() - static_cast<std::ptrdiff_t>(kept.size())))
        << "the newest lines, whole and in order";
}

}  // namespace
}  // namespace zt
