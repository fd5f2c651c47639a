/*
 * Reads the screen size from the scene's renderer and derives the orientation from it.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/AdapterScreen.h"

#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace zt {

eng::Vec2 ScreenSize(const eng::Scene& scene) {
    const eng::Renderer* renderer = scene.Service<eng::Renderer>();
    return renderer ? renderer->logicalSize() : eng::Vec2{1920, 1080};
}

bool IsLandscape(const eng::Scene& scene) {
    const eng::Vec2 size = ScreenSize(scene);
    // A square screen counts as portrait.
    return size.x > size.y;
}

}  // namespace zt
