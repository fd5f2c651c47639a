#pragma once
// A texture uploaded to the renderer, with its size in pixels. Freed with its owner; if the
// renderer went first (it frees all its textures), the handle is simply dropped.
#include <memory>
#include <string_view>

#include "engine/core/math.h"

struct SDL_Texture;
struct SDL_Surface;

namespace eng {

class Renderer;

class Texture {
public:
    // Uploads the surface's pixels; null and one log line naming `name` on failure or when the
    // renderer is not initialised.
    static std::shared_ptr<Texture> FromSurface(Renderer& renderer, SDL_Surface& surface, std::string_view name);

    // Owns texture (null for a stand-in of that size) while rendererAlive lasts.
    Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<const bool> rendererAlive);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    SDL_Texture* sdl() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    std::weak_ptr<const bool> rendererAlive_;
};

}  // namespace eng
