/*
 * Uploads surfaces as linearly filtered SDL textures and ties each handle to the lifetime of its
 * renderer through a weak token.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace eng {

std::shared_ptr<Texture> Texture::FromSurface(Renderer& renderer, SDL_Surface& surface, std::string_view name) {
    if (!renderer.sdl()) {
        Log::Error("cannot create texture '" + std::string(name) + "': the renderer is not initialised");
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.sdl(), &surface);
    if (!texture) {
        Log::Error("cannot create texture '" + std::string(name) + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The upload copied the pixels, so the caller still owns the surface and may free it.
    return std::make_shared<Texture>(texture, surface.w, surface.h, renderer.aliveToken());
}

Texture::Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<const bool> rendererAlive)
    : texture_(texture), width_(width), height_(height), rendererAlive_(std::move(rendererAlive)) {}

Texture::~Texture() {
    // Once the token has expired the handle is already freed, and destroying it again would touch
    // dead memory.
    if (texture_ && !rendererAlive_.expired()) SDL_DestroyTexture(texture_);
}

}  // namespace eng
