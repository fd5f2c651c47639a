#pragma once
// The renderer: an SDL window (resizable, letterboxed to a fixed logical resolution) or, headless,
// an offscreen surface drawn by SDL's software renderer with no display at all.
//
// Each frame the runtime calls, in order:
//   BeginFrame();
//   RenderCameras(scene, draw);   // cameras by depth; visibility hooks even when draw is false
//   ... UI drawing through the screen-space calls below ...
//   EndFrame(draw);               // presents (window mode)
// When draw is false nothing is rasterised, so long headless runs cost only the culling.
//
// Screen-space drawing (for the UI): positions are logical pixels, origin at the bottom left, y up.
// Use DrawQuad / DrawSprite / DrawSliced, or screen() for raw triangles and materials; SetClipRect
// limits them to a rectangle. They are dropped on frames that do not draw.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/draw_context.h"
#include "engine/render/font.h"
#include "engine/render/picture_writer.h"
#include "engine/render/raster_cache.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/visibility_index.h"

namespace eng {

class Scene;
class Camera;
class Renderer2D;

struct RenderConfig {
    bool headless = false;
    int width = 1920;  // logical resolution (and the window's first size)
    int height = 1080;
    std::string title = "Vineswing";
};

class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // False with a readable error when the window or renderer cannot be made.
    bool Initialize(const RenderConfig& config, std::string& error);
    bool initialized() const { return sdl_ != nullptr; }
    bool headless() const { return headless_; }
    void ToggleFullscreen();

    void BeginFrame();
    void RenderCameras(Scene& scene, bool draw);
    void EndFrame(bool draw);
    // Writes the last drawn frame as PNG; the folder must exist. False (and a log line) on error.
    bool SaveScreenshot(const std::string& pngPath);
    // Draws the next frame even where frames are not drawn (headless) and writes it as a PNG file
    // on a worker thread, whole; the outcome says when the file is there, or why not.
    std::shared_ptr<const PictureOutcome> SaveNextFrame(std::filesystem::path pngFile);

    Vec2 logicalSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    SDL_Renderer* sdl() const { return sdl_.get(); }
    // Counters of the current frame (reset by BeginFrame).
    const RenderStats& stats() const { return draw_.stats(); }
    ShaderRegistry& shaders() { return shaders_; }
    // The game's font; null (logged once) when no font with Chinese glyphs is installed.
    Font* font();
    // Images rasterised ahead of their texture's load; shared with whoever prepares them.
    const std::shared_ptr<RasterCache>& rasterCache() const { return rasterCache_; }
    // Liveness of the SDL renderer, for textures that must not outlive it.
    std::weak_ptr<const bool> aliveToken() const;

    // --- screen space (UI) ---
    // True from RenderCameras(scene, true) until EndFrame: screen-space draws are kept.
    bool drawing() const { return drawing_; }
    DrawContext& screen();
    // The source pixels (origin top left of the texture) mapped onto the corners; null texture = solid.
    void DrawQuad(const Texture* texture, const Rect& srcPixels, const Quad& screenCorners, Color color);
    void DrawSprite(const Sprite& sprite, const Quad& screenCorners, Color color);
    // 9-slice: the sprite's border drawn at borderScale screen pixels per sprite pixel.
    void DrawSliced(const Sprite& sprite, const Rect& screenRect, float borderScale, Color color);
    // Null for none.
    void SetClipRect(const Rect* screenRect);

private:
    class SdlSink : public GeometrySink {
    public:
        explicit SdlSink(Renderer& owner) : owner_(owner) {}
        void Submit(const Texture* texture, BlendMode blend, std::span<const SDL_Vertex> vertices,
                    std::span<const int> indices) override;

    private:
        Renderer& owner_;
    };

    bool InitializeWindow(const RenderConfig& config, std::string& error);
    bool InitializeHeadless(const RenderConfig& config, std::string& error);
    void Shutdown();
    void CollectCameras(const Scene& scene);
    void UpdateVisibility(const Scene& scene) { visibility_->Update(scene, cameras_, visible_); }
    void DrawCamera(const Camera& camera, const Rect& worldRect);
    void SetClip(const Rect* pixelRect);  // target pixels, y down
    void UseScreenSpace();
    // A copy of the last drawn frame; null and the problem when it cannot be read.
    SurfacePtr CopyFrame(std::string& problem);
    void SaveAskedFrames();
    // Logical screen (y up) to target pixels (y down).
    Affine2 ScreenToTarget() const { return {1, 0, 0, -1, 0, static_cast<float>(height_)}; }
    Rect ScreenRectToTarget(const Rect& r) const {
        return {r.x, static_cast<float>(height_) - r.yMax(), r.width, r.height};
    }

    int width_ = 1920;
    int height_ = 1080;
    bool headless_ = false;
    bool videoInitialized_ = false;
    bool drawing_ = false;
    bool fullscreen_ = false;
    bool fontMissingReported_ = false;
    WindowPtr window_;
    SurfacePtr surface_;  // headless target
    std::unique_ptr<LifeToken> alive_;
    SdlRendererPtr sdl_;
    SdlTexturePtr frame_;  // window mode: the frame is drawn here, then shown letterboxed
    ShaderRegistry shaders_;
    SdlSink sink_;
    DrawContext draw_;
    std::unique_ptr<Font> font_;
    std::shared_ptr<RasterCache> rasterCache_ = std::make_shared<RasterCache>();
    std::vector<CameraView> cameras_;
    std::shared_ptr<VisibilityIndex> visibility_ = std::make_shared<VisibilityIndex>();
    std::vector<VisibilityIndex::Visible> visible_;  // this frame's visible renderers, in creation order
    bool geometryErrorReported_ = false;
    struct SortEntry {
        int layer;
        int order;
        float z;
        std::size_t sequence;
        Renderer2D* renderer;
    };
    static bool DrawsBefore(const SortEntry& a, const SortEntry& b);
    std::vector<SortEntry> sorted_;
    std::vector<std::shared_ptr<PictureOutcome>> framesToSave_;
    PictureWriter pictures_;
};

}  // namespace eng
