/*
 * Checks how a raw server reply becomes a shape, a code and a message, and what of it may reach
 * the log. A table of replies goes through ParseReplyEnvelope, and two whole replies go through
 * ReplyForLog. Both take plain text, so no scene or server is needed.
 */
#include <gtest/gtest.h>

#include "ZTSDKPackage/Scripts/SDKFramework/Service/ReplyEnvelope.h"

namespace zt {
namespace {

TEST(ReplyEnvelopeTest, TheCodeIsComparedByItsTextAndWrongShapesAreUnreadable) {
    using Shape = ReplyEnvelope::Shape;
    struct Case {
        const char* reply;
        Shape shape;
        const char* code;
        const char* msg;
    };
    // The number 0 and the string "0" both give the text 0 and so Success, while 0.0 keeps its
    // spelling and is a Failure. An object without a usable code is a Failure too, not Unreadable,
    // so its msg still comes through.
    const Case cases[] = {
        {R"({"code":"0","msg":"","content":{}})", Shape::Success, "0", ""},
        {R"({"code":0})", Shape::Success, "0", ""},
        {R"({"code":"2000","msg":"unknown"})", Shape::Failure, "2000", "unknown"},
        {R"({"code":2000,"msg":5})", Shape::Failure, "2000", ""},
        {R"({"code":0.0})", Shape::Failure, "0.0", ""},
        {R"({"code":true})", Shape::Failure, "", ""},
        {R"({"msg":"no code"})", Shape::Failure, "", "no code"},
        {"", Shape::Unreadable, "", ""},
        {"<html>", Shape::Unreadable, "", ""},
        {"[0]", Shape::Unreadable, "", ""},
        {"\"0\"", Shape::Unreadable, "", ""},
        {R"({"code":"0")", Shape::Unreadable, "", ""},
    };
    for (const Case& c : cases) {
        const ReplyEnvelope envelope = ParseReplyEnvelope(c.reply);
        EXPECT_EQ(envelope.shape, c.shape) << c.reply;
        EXPECT_EQ(envelope.code, c.code) << c.reply;
        EXPECT_EQ(envelope.msg, c.msg) << c.reply;
    }
}

TEST(ReplyEnvelopeTest, ALogLineNeverShowsTheSecret) {
    const std::string logged = ReplyForLog(R"({"code":"0","content":{"ztUdid":"d1","secret":"hush"}})");
    EXPECT_EQ(logged.find("hush"), std::string::npos) << logged;
    // ztUdid has to survive, so dropping the whole content would fail here.
    EXPECT_NE(logged.find("d1"), std::string::npos) << logged;
    const std::string plain = R"({"code":"0","content":{"ztAccount":"a"}})";
    EXPECT_EQ(ReplyForLog(plain), plain) << "a reply without a secret is logged as it came";
}

}  // namespace
}  // namespace zt
