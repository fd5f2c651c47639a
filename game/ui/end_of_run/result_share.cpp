/*
 * Names and requests the picture of a shared result, and words the notice about it.
 * TakeSharePicture may return an outcome that is still pending, so ShareMessage is for a finished
 * one.
 */
#include "game/ui/end_of_run/result_share.h"

#include <ctime>

#include "engine/core/scene.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "game/flow/run_result.h"
#include "game/progress/localization.h"

namespace vs {

std::string SharePictureName(std::chrono::system_clock::time_point taken) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(taken);
    std::tm local{};
    localtime_r(&seconds, &local);
    char name[64];
    const std::size_t length = std::strftime(name, sizeof name, "vineswing-%Y%m%d-%H%M%S.png", &local);
    // The name takes 29 characters and a terminator, well within the buffer; strftime returns 0
    // when a result does not fit, which would give an empty name.
    return std::string(name, length);
}

std::shared_ptr<const eng::PictureOutcome> TakeSharePicture(eng::Scene& scene) {
    eng::Renderer* renderer = scene.Service<eng::Renderer>();
    const eng::Platform* platform = scene.Service<eng::Platform>();
    if (!renderer || !platform) {
        // An outcome already finished with an error lets the caller handle this case like a
        // picture that failed, with no null to check.
        auto none = std::make_shared<eng::PictureOutcome>("");
        none->Finish("no renderer or no platform");
        return none;
    }
    return renderer->SaveNextFrame(platform->picturesFolder() / SharePictureName(std::chrono::system_clock::now()));
}

std::string ShareMessage(const eng::PictureOutcome& picture, bool paid) {
    // An unwritten picture is reported as unpaid, whatever paid says.
    if (!picture.written()) {
        return Translate("结果图片无法保存到下面的位置。") + "\n" + Translate("没有分享，也没有奖励。");
    }
    const std::string saved = Translate("结果图片已保存到下面的位置。");
    return paid ? saved + "\n" + Translate("分享奖励：{0} 金币", std::to_string(kShareReward)) : saved;
}

}  // namespace vs
