// The analytics stand-in's writer: lines queued on the main thread reach the file whole and in
// order while the worker writes.
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/JsonLinesAppender.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/temp_folder.h"

namespace zt {
namespace {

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
        JsonLinesAppender appender(file);
        for (int i = 0; i < 500; ++i) {
            expected.push_back("{\"n\":" + std::to_string(i) + "}");
            appender.Append(expected.back());
            if (i == 250) {
                appender.Flush();
                EXPECT_EQ(ReadLines(file).size(), 251u) << "everything queued so far is written";
            }
        }
    }
    EXPECT_EQ(ReadLines(file), expected);
}

}  // namespace
}  // namespace zt
