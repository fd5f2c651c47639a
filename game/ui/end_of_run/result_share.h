#pragma once
// Sharing a result on the desktop: a picture of the screen as it shows the result window, written
// to the player's pictures folder ("Pictures" in a headless run's data folder) under the time it
// was taken, and what the notice says of it afterwards.
#include <chrono>
#include <memory>
#include <string>

namespace eng {
class PictureOutcome;
class Scene;
}  // namespace eng

namespace vs {

// "vineswing-20260314-153012.png", in local time.
std::string SharePictureName(std::chrono::system_clock::time_point taken);

// Asks for a picture of the next frame; without a renderer or a platform, one that failed.
std::shared_ptr<const eng::PictureOutcome> TakeSharePicture(eng::Scene& scene);

// The notice's message once the picture is done, in the player's language; the file's path goes
// under it.
std::string ShareMessage(const eng::PictureOutcome& picture, bool paid);

}  // namespace vs
