// Owners for SDL's objects, and SDL's view of a bitmap. Only the engine's sources include this.
#pragma once

#include <memory>

#include <SDL.h>

#include "engine/graphics/Bitmap.h"

namespace engine::sdl {

struct Destroy {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <typename T>
using Owned = std::unique_ptr<T, Destroy>;

inline constexpr int kBytesPerPixel = 4;

// A surface over the bitmap's own pixels.
inline Owned<SDL_Surface> view(const Bitmap& bitmap, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, kBytesPerPixel * 8,
        bitmap.width * kBytesPerPixel, format));
}

inline SDL_Rect rect(const PixelRect& area) {
    return {area.x, area.y, area.width, area.height};
}

}  // namespace engine::sdl
