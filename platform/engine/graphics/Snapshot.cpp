#include "engine/graphics/Snapshot.h"

#include "engine/graphics/Pixel.h"

namespace engine {

// The surface has no alpha channel, like a window's, so that both are painted by the same routines.
Snapshot::Snapshot(int width, int height)
    : screen(width, height),
      surface(sdl::view(screen, SDL_PIXELFORMAT_RGB888)),
      painter(sdl::Owned<SDL_Renderer>(SDL_CreateSoftwareRenderer(surface.get())),
              Painter::Target::KeepsPixels) {}

Bitmap Snapshot::paint(std::vector<DrawItem> items) {
    constexpr std::uint32_t kFullAlpha = pixel::pack(withAlpha(kBlack, kOpaque));
    painter.paint(std::move(items));
    Bitmap result = screen;
    for (std::uint32_t& value : result.pixels) value |= kFullAlpha;
    return result;
}

}  // namespace engine
