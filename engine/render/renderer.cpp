#include "engine/render/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/nine_slice.h"
#include "engine/render/renderer2d.h"

namespace eng {

namespace {
SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Rect ToSdlRect(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
    return {x0, y0, x1 - x0, y1 - y0};
}

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Renderer::Renderer() : sink_(*this), draw_(shaders_, sink_) {}

Renderer::~Renderer() { Shutdown(); }

bool Renderer::Initialize(const RenderConfig& config, std::string& error) {
    Shutdown();
    width_ = std::max(config.width, 1);
    height_ = std::max(config.height, 1);
    headless_ = config.headless;
    alive_ = std::make_unique<LifeToken>();
    const bool ok = headless_ ? InitializeHeadless(config, error) : InitializeWindow(config, error);
    if (!ok) Shutdown();
    return ok;
}

bool Renderer::InitializeHeadless(const RenderConfig&, std::string& error) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface_) sdl_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!sdl_) {
        error = std::string("cannot create the headless renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool Renderer::InitializeWindow(const RenderConfig& config, std::string& error) {
    auto fail = [&error] {
        error = std::string("cannot open a window: ") + SDL_GetError() + "; use --headless";
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail();
    videoInitialized_ = true;
    window_.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                                   height_, SDL_WINDOW_RESIZABLE));
    if (!window_) return fail();
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!sdl_) sdl_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!sdl_) return fail();
    SDL_RenderSetLogicalSize(sdl_.get(), width_, height_);
    // Drawing into a texture first keeps the last frame readable for screenshots.
    frame_.reset(SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_));
    return true;
}

void Renderer::Shutdown() {
    draw_.Flush();
    alive_.reset();
    frame_.reset();
    sdl_.reset();
    window_.reset();
    surface_.reset();
    if (videoInitialized_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoInitialized_ = false;
    drawing_ = false;
}

std::weak_ptr<const bool> Renderer::aliveToken() const { return alive_ ? alive_->Watch() : std::weak_ptr<const bool>(); }

void Renderer::ToggleFullscreen() {
    if (!window_) return;
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_.get(), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Font* Renderer::font() {
    if (!font_ && !fontMissingReported_) {
        std::string error;
        font_ = Font::FindDefault(error);
        if (!font_) {
            Log::Error(error);
            fontMissingReported_ = true;
        }
    }
    return font_.get();
}

void Renderer::BeginFrame() {
    draw_.stats() = {};
    drawing_ = false;
}

void Renderer::CollectCameras(const Scene& scene) {
    cameras_.clear();
    for (const Camera* camera : scene.Tracked<Camera>()) {
        if (camera && camera->isActiveAndEnabled()) cameras_.push_back({camera, camera->WorldRect()});
    }
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const CameraView& a, const CameraView& b) { return a.camera->depth < b.camera->depth; });
}

void Renderer::UpdateVisibility(const Scene& scene) {
    visible_.clear();
    const auto renderers = scene.Tracked<Renderer2D>();
    // Hooks may add renderers; those wait for the next frame.
    const std::size_t count = renderers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Renderer2D* renderer = renderers[i];
        if (!renderer || renderer->gameObject().isDestroying()) continue;
        if (!renderer->isActiveAndEnabled()) {
            renderer->SetVisible(false);
            continue;
        }
        const Rect bounds = renderer->bounds();
        const int layer = renderer->gameObject().layer();
        const bool seen = std::any_of(cameras_.begin(), cameras_.end(), [&](const CameraView& view) {
            return view.camera->CanSee(layer) && bounds.Overlaps(view.world);
        });
        renderer->SetVisible(seen);
        if (seen) visible_.push_back({renderer, bounds});
    }
}

void Renderer::RenderCameras(Scene& scene, bool draw) {
    CollectCameras(scene);
    UpdateVisibility(scene);
    drawing_ = draw && sdl_;
    if (!drawing_) return;
    if (frame_) SDL_SetRenderTarget(sdl_.get(), frame_.get());
    SetClip(nullptr);
    SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 255);
    SDL_RenderClear(sdl_.get());
    for (const CameraView& view : cameras_) DrawCamera(*view.camera, view.world);
    UseScreenSpace();
}

bool Renderer::DrawsBefore(const SortEntry& a, const SortEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
}

void Renderer::DrawCamera(const Camera& camera, const Rect& worldRect) {
    const Rect screen = camera.pixelRect();
    const Rect target{screen.x, static_cast<float>(height_) - screen.yMax(), screen.width, screen.height};
    SetClip(&target);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color c = camera.backgroundColor;
        const SDL_Rect fill = ToSdlRect(target);
        SDL_SetRenderDrawBlendMode(sdl_.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_.get(), ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        SDL_RenderFillRect(sdl_.get(), &fill);
    }
    const Affine2 flipY{1, 0, 0, -1, 0, static_cast<float>(height_)};
    draw_.SetTransform(flipY * camera.WorldToScreenMatrix());

    sorted_.clear();
    for (std::size_t i = 0; i < visible_.size(); ++i) {
        Renderer2D* renderer = visible_[i].renderer;
        if (!renderer->isActiveAndEnabled() || !camera.CanSee(renderer->gameObject().layer()) ||
            !visible_[i].bounds.Overlaps(worldRect)) {
            continue;
        }
        sorted_.push_back({renderer->sortingLayerIndex(), renderer->sortingOrder, renderer->transform().position().z,
                           i, renderer});
    }
    std::sort(sorted_.begin(), sorted_.end(), DrawsBefore);
    for (const SortEntry& entry : sorted_) entry.renderer->Render(draw_);
    draw_.Flush();
    draw_.stats().renderers += static_cast<int>(sorted_.size());
}

void Renderer::UseScreenSpace() {
    draw_.SetTransform({1, 0, 0, -1, 0, static_cast<float>(height_)});
    SetClip(nullptr);
}

void Renderer::SetClip(const Rect* pixelRect) {
    draw_.Flush();
    if (!sdl_) return;
    if (!pixelRect) {
        SDL_RenderSetClipRect(sdl_.get(), nullptr);
        return;
    }
    const SDL_Rect clip = ToSdlRect(*pixelRect);
    SDL_RenderSetClipRect(sdl_.get(), &clip);
}

void Renderer::EndFrame(bool draw) {
    draw_.Flush();
    const bool present = draw && drawing_;
    drawing_ = false;
    if (!present || headless_) return;
    if (frame_) {
        SDL_SetRenderTarget(sdl_.get(), nullptr);
        SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 255);
        SDL_RenderClear(sdl_.get());
        SDL_RenderCopy(sdl_.get(), frame_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(sdl_.get());
}

bool Renderer::SaveScreenshot(const std::string& pngPath) {
    auto fail = [&pngPath](const std::string& why) {
        Log::Error("cannot save screenshot '" + pngPath + "': " + why);
        return false;
    };
    if (!sdl_) return fail("the renderer is not initialised");
    draw_.Flush();
    SDL_Surface* pixels = surface_.get();
    SurfacePtr readBack;
    if (!pixels) {
        readBack.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!readBack) return fail(SDL_GetError());
        SDL_Texture* previous = SDL_GetRenderTarget(sdl_.get());
        if (frame_) SDL_SetRenderTarget(sdl_.get(), frame_.get());
        const int read = SDL_RenderReadPixels(sdl_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, readBack->pixels,
                                              readBack->pitch);
        if (frame_) SDL_SetRenderTarget(sdl_.get(), previous);
        if (read != 0) return fail(SDL_GetError());
        pixels = readBack.get();
    }
    if (IMG_SavePNG(pixels, pngPath.c_str()) != 0) return fail(IMG_GetError());
    return true;
}

DrawContext& Renderer::screen() { return draw_; }

void Renderer::DrawQuad(const Texture* texture, const Rect& srcPixels, const Quad& screenCorners, Color color) {
    if (!drawing_) return;
    UVRect uv;
    if (texture && texture->width() > 0 && texture->height() > 0) {
        const Vec2 size = texture->size();
        uv = {srcPixels.x / size.x, srcPixels.yMax() / size.y, srcPixels.xMax() / size.x, srcPixels.y / size.y};
    }
    draw_.AddQuad(texture, screenCorners, uv, color);
}

void Renderer::DrawSprite(const Sprite& sprite, const Quad& screenCorners, Color color) {
    if (!drawing_) return;
    draw_.AddQuad(sprite.texture(), screenCorners, sprite.uv(), color);
}

void Renderer::DrawSliced(const Sprite& sprite, const Rect& screenRect, float borderScale, Color color) {
    if (!drawing_) return;
    const Vec4& b = sprite.border();
    std::array<SlicePiece, 9> pieces;
    const std::size_t count =
        NineSlice(screenRect, {b.x * borderScale, b.y * borderScale, b.z * borderScale, b.w * borderScale},
                  sprite.uv(), sprite.borderFraction(), pieces);
    for (std::size_t i = 0; i < count; ++i) {
        draw_.AddQuad(sprite.texture(), QuadFromRect(pieces[i].rect), pieces[i].uv, color);
    }
}

void Renderer::SetClipRect(const Rect* screenRect) {
    if (!screenRect) {
        SetClip(nullptr);
        return;
    }
    const Rect target{screenRect->x, static_cast<float>(height_) - screenRect->yMax(), screenRect->width,
                      screenRect->height};
    SetClip(&target);
}

void Renderer::SdlSink::Submit(const Texture* texture, BlendMode blend, std::span<const SDL_Vertex> vertices,
                               std::span<const int> indices) {
    SDL_Renderer* sdl = owner_.sdl();
    if (!sdl || !owner_.drawing_) return;
    SDL_Texture* sdlTexture = texture ? texture->sdl() : nullptr;
    if (sdlTexture) {
        SDL_SetTextureBlendMode(sdlTexture, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(sdl, ToSdl(blend));
    }
    const int result = SDL_RenderGeometry(sdl, sdlTexture, vertices.data(), static_cast<int>(vertices.size()),
                                          indices.data(), static_cast<int>(indices.size()));
    if (result != 0 && !owner_.geometryErrorReported_) {
        owner_.geometryErrorReported_ = true;
        Log::Error(std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
    }
}

}  // namespace eng
