/*
 * Owns the SDL renderer and carries each frame from cameras to screen or PNG. BeginFrame resets
 * the statistics, RenderCameras decides whether the frame is drawn at all and draws the cameras,
 * and EndFrame flushes, copies the frames asked for and presents. Batches from the draw context
 * come back through SdlSink, which drops them unless drawing_ is set. Headless runs draw into a
 * surface; windowed ones draw into a texture when SDL can make one, else straight into the window.
 */
#include "engine/render/renderer.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sdl_convert.h"
#include "engine/render/window_fit.h"

namespace eng {

namespace {
SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Alpha:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            // Colours are multiplied and the source alpha is ignored: 0.5 drawn over 0.8 gives 0.4
            // however transparent the source is.
            return SDL_BLENDMODE_MOD;
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

// Without a display SDL may pick a driver that shows nothing; only take one if asked for by name.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // With "dummy" requested and in use this is false and the driver is kept; with no request,
    // "dummy" counts as a fallback.
    return (driver == "offscreen" || driver == "dummy") && !(requested && driver == requested);
}
}  // namespace

Renderer::Renderer() : sink_(*this), draw_(shaders_, sink_) {}

Renderer::~Renderer() {
    Shutdown();
}

bool Renderer::Initialize(const RenderConfig& config, std::string& error) {
    // Lets Initialize be called again: whatever an earlier call made goes first.
    Shutdown();
    width_ = std::max(config.width, 1);
    height_ = std::max(config.height, 1);
    headless_ = config.headless;
    alive_ = std::make_unique<LifeToken>();
    const bool ok = headless_ ? InitializeHeadless(config, error) : InitializeWindow(config, error);
    // A failure can come halfway, with the video subsystem or the window already up; Shutdown
    // copes with any part being absent.
    if (!ok) Shutdown();
    return ok;
}

bool Renderer::InitializeHeadless(const RenderConfig&, std::string& error) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
    // The software renderer draws straight into surface_, which must therefore outlive it;
    // CopyFrame can then simply duplicate the surface.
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
    if (FellBackToInvisibleDriver()) {
        // fail() reads its reason from SDL_GetError, so the explanation is put there first.
        SDL_SetError("no display found (SDL fell back to its '%s' video driver)", SDL_GetCurrentVideoDriver());
        return fail();
    }
    window_.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                                   height_, SDL_WINDOW_RESIZABLE));
    if (!window_) return fail();
    // Both hints must precede what they affect: SDL reads the first when the renderer is created
    // and the second when a texture is.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    // Without an accelerated renderer, take whatever SDL can offer.
    if (!sdl_) sdl_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!sdl_) return fail();
    // After the renderer, which may recreate the window where it first stood.
    FitWindowToDisplay(*window_, {width_, height_});
    SDL_RenderSetLogicalSize(sdl_.get(), width_, height_);
    // Drawing into a texture first keeps the last frame readable for screenshots.
    frame_.reset(SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_));
    // The finished frame replaces what is in the window instead of blending with it. Without
    // frame_ drawing goes directly to the window.
    if (frame_) SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    return true;
}

void Renderer::Shutdown() {
    draw_.Flush();
    // Tokens expire before the SDL renderer goes, since destroying it also frees the textures made
    // with it. frame_ is released ahead of it for the same reason, and the window and surface it
    // draws to come after it.
    alive_.reset();
    frame_.reset();
    sdl_.reset();
    window_.reset();
    surface_.reset();
    if (videoInitialized_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoInitialized_ = false;
    drawing_ = false;
}

std::weak_ptr<const bool> Renderer::aliveToken() const {
    // An empty weak_ptr already counts as expired, so callers need no separate case for an
    // uninitialised renderer.
    return alive_ ? alive_->Watch() : std::weak_ptr<const bool>();
}

void Renderer::ToggleFullscreen() {
    if (!window_) return;
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_.get(), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Font* Renderer::font() {
    // A failed search is remembered, so it is neither repeated nor logged again on later calls.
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

void Renderer::RenderCameras(Scene& scene, bool draw) {
    CollectCameras(scene);
    UpdateVisibility(scene);
    // A frame to be saved is drawn even when draw is false. Cameras and visibility were brought up
    // to date above in either case.
    drawing_ = (draw || !framesToSave_.empty()) && sdl_;
    if (!drawing_) return;
    if (frame_) SDL_SetRenderTarget(sdl_.get(), frame_.get());
    SetClip(nullptr);
    SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 255);
    SDL_RenderClear(sdl_.get());
    for (const CameraView& view : cameras_) DrawCamera(*view.camera, view.world);
    UseScreenSpace();
}

void Renderer::SetClip(const Rect* pixelRect) {
    // The pending batch was gathered under the old clip and must be drawn before it changes.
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
    // Has to come while drawing_ is still set, or the sink would discard the last batch.
    draw_.Flush();
    if (drawing_ && !framesToSave_.empty()) SaveAskedFrames();
    // A frame drawn only to be saved is not shown.
    const bool present = draw && drawing_;
    drawing_ = false;
    if (!present || headless_) return;
    if (frame_) {
        // Back to the window: the clear blackens the bars around the logical size too, then the
        // frame is scaled to fit.
        SDL_SetRenderTarget(sdl_.get(), nullptr);
        SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 255);
        SDL_RenderClear(sdl_.get());
        SDL_RenderCopy(sdl_.get(), frame_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(sdl_.get());
}

SurfacePtr Renderer::CopyFrame(std::string& problem) {
    if (!sdl_) {
        problem = "the renderer is not initialised";
        return nullptr;
    }
    draw_.Flush();
    if (surface_) {
        SurfacePtr copy(SDL_DuplicateSurface(surface_.get()));
        if (!copy) problem = SDL_GetError();
        return copy;
    }
    SurfacePtr readBack(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!readBack) {
        problem = SDL_GetError();
        return nullptr;
    }
    // The current target may be the window, as after EndFrame, so frame_ is selected for the read
    // and the earlier target put back, even when the read fails.
    SDL_Texture* previous = SDL_GetRenderTarget(sdl_.get());
    if (frame_) SDL_SetRenderTarget(sdl_.get(), frame_.get());
    const int read =
        SDL_RenderReadPixels(sdl_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, readBack->pixels, readBack->pitch);
    if (frame_) SDL_SetRenderTarget(sdl_.get(), previous);
    if (read != 0) {
        problem = SDL_GetError();
        return nullptr;
    }
    return readBack;
}

bool Renderer::SaveScreenshot(const std::string& pngPath) {
    auto fail = [&pngPath](const std::string& why) {
        Log::Error("cannot save screenshot '" + pngPath + "': " + why);
        return false;
    };
    std::string problem;
    const SurfacePtr pixels = CopyFrame(problem);
    if (!pixels) return fail(problem);
    if (IMG_SavePNG(pixels.get(), pngPath.c_str()) != 0) return fail(IMG_GetError());
    return true;
}

std::shared_ptr<const PictureOutcome> Renderer::SaveNextFrame(std::filesystem::path pngFile) {
    auto outcome = std::make_shared<PictureOutcome>(std::move(pngFile));
    if (sdl_) {
        // EndFrame takes the copy once a frame has been drawn; until then the outcome stays not
        // done.
        framesToSave_.push_back(outcome);
    } else {
        outcome->Finish("the renderer is not initialised");
    }
    return outcome;
}

void Renderer::SaveAskedFrames() {
    for (std::shared_ptr<PictureOutcome>& outcome : framesToSave_) {
        std::string problem;
        // One copy per request, because Write takes ownership of its surface. A failed copy
        // finishes its own outcome and the rest still get their turn.
        SurfacePtr picture = CopyFrame(problem);
        if (!picture) {
            Log::Error("cannot take a picture of the frame for '" + outcome->file().string() + "': " + problem);
            outcome->Finish("cannot take a picture of the frame: " + problem);
            continue;
        }
        pictures_.Write(std::move(picture), std::move(outcome));
    }
    framesToSave_.clear();
}

void Renderer::SdlSink::Submit(const Texture* texture, BlendMode blend, std::span<const SDL_Vertex> vertices,
                               std::span<const int> indices) {
    SDL_Renderer* sdl = owner_.sdl();
    if (!sdl || !owner_.drawing_) return;
    SDL_Texture* sdlTexture = texture ? texture->sdl() : nullptr;
    // SDL keeps the blend mode on the texture, or on the renderer for untextured triangles. It is
    // set for every batch, as the same texture may last have been drawn with another mode.
    if (sdlTexture) {
        SDL_SetTextureBlendMode(sdlTexture, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(sdl, ToSdl(blend));
    }
    const int result = SDL_RenderGeometry(sdl, sdlTexture, vertices.data(), static_cast<int>(vertices.size()),
                                          indices.data(), static_cast<int>(indices.size()));
    // Logged once per Renderer, as a lasting fault would otherwise fill the log with a line per
    // batch.
    if (result != 0 && !owner_.geometryErrorReported_) {
        owner_.geometryErrorReported_ = true;
        Log::Error(std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
    }
}

}  // namespace eng
