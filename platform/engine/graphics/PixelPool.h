// Keeps the most recently used bitmaps alive, up to a fixed amount of memory. Any thread may use it.
#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "engine/graphics/Bitmap.h"

namespace engine {

class PixelPool {
public:
    // Makes the bitmap the last one to be let go.
    void touch(const std::shared_ptr<const Bitmap>& bitmap);

    // For a bitmap that nobody will ask for again. Null is ignored.
    void release(const std::shared_ptr<const Bitmap>& bitmap);

private:
    std::mutex mutex;
    std::deque<std::shared_ptr<const Bitmap>> oldestFirst;
    std::size_t pixelCount = 0;
};

}  // namespace engine
