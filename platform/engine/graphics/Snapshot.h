// A screen in memory, painted by the software renderer.
#pragma once

#include "engine/graphics/Painter.h"

namespace engine {

class Snapshot {
public:
    Snapshot(int width, int height);

    PixelRect getArea() const { return screen.area(); }
    Bitmap paint(std::vector<DrawItem> items);

private:
    Bitmap screen;
    sdl::Owned<SDL_Surface> surface;
    Painter painter;
};

}  // namespace engine
