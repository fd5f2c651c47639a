/*
 * Sorts a server reply into unreadable, success or failure, and separately prepares a reply for
 * the log. The two functions share no state and each parses the text itself.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Service/ReplyEnvelope.h"

#include "ZTSDKPackage/Scripts/SDKFramework/Service/JsonRead.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/ParamsDefine.h"

namespace zt {

ReplyEnvelope ParseReplyEnvelope(std::string_view reply) {
    ReplyEnvelope envelope;
    std::optional<nlohmann::json> parsed = JsonRead::Parse(reply);
    // The shape is assigned only at the end, so this return leaves the default Unreadable.
    if (!parsed || !parsed->is_object()) return envelope;
    if (const nlohmann::json* code = JsonRead::Member(*parsed, ParamsDefine::kReplyCode)) {
        envelope.code = JsonRead::ScalarText(*code);
    }
    envelope.msg = JsonRead::String(*parsed, ParamsDefine::kReplyMsg).value_or("");
    if (const nlohmann::json* content = JsonRead::Member(*parsed, ParamsDefine::kReplyContent)) {
        envelope.content = *content;
    }
    // A missing code stays empty text and so counts as Failure, not Unreadable: {} is a Failure
    // with an empty msg.
    envelope.shape =
        envelope.code == ParamsDefine::kSuccessCode ? ReplyEnvelope::Shape::Success : ReplyEnvelope::Shape::Failure;
    return envelope;
}

std::string ReplyForLog(const std::string& reply) {
    std::optional<nlohmann::json> parsed = JsonRead::Parse(reply);
    if (!parsed) return reply;
    // On a missing member operator[] inserts a null, but only into this parsed copy; the original
    // text is then returned.
    nlohmann::json* content = parsed->is_object() ? &(*parsed)[ParamsDefine::kReplyContent] : nullptr;
    if (!content || !content->is_object() || !content->contains(ParamsDefine::kFieldSecret)) return reply;
    (*content)[ParamsDefine::kFieldSecret] = "***";
    return JsonRead::Dump(*parsed);
}

}  // namespace zt
