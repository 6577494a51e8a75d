// Paints frames with an SDL renderer. Each artwork is rasterised once at the very size at which it is
// shown, so the renderer only ever copies pixels: that is fast in software, and looks the same on both.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Sdl.h"

namespace engine {

class Painter {
public:
    // A surface keeps the last frame, so only what changed is painted. A graphics card's buffers do not.
    enum class Target { KeepsPixels, LosesPixels };

    Painter(sdl::Owned<SDL_Renderer> renderer, Target target);

    // Answers the parts of the screen that were painted: none when the frame is the same as the last.
    std::vector<PixelRect> paint(std::vector<DrawItem> items);

    // Makes the next frame paint everything.
    void invalidate() { isValid = false; }

    SDL_Renderer* getRenderer() const { return renderer.get(); }

private:
    struct Stamp {
        sdl::Owned<SDL_Texture> texture;
        std::size_t pixelCount = 0;
        bool isOpaque = false;
        std::uint64_t lastFrame = 0;
    };

    struct ImprintHash {
        std::size_t operator()(const Imprint& imprint) const;
    };

    void paintArea(const PixelRect& area);
    // Whether the item is known to let nothing of what lies below it in that area show.
    bool hides(const DrawItem& item, const PixelRect& area) const;
    void fill(const PixelRect& area, Rgba color);
    void copy(const DrawItem& item);
    Stamp makeStamp(const DrawItem& item) const;
    void dropOldStamps();

    sdl::Owned<SDL_Renderer> renderer;
    Target target;
    std::unordered_map<Imprint, Stamp, ImprintHash> stamps;
    std::vector<DrawItem> frame;
    std::uint64_t frameNumber = 0;
    bool isValid = false;
};

}  // namespace engine
