#include "engine/graphics/PixelPool.h"

namespace engine {
namespace {

// 13 MB: all the pictures of a match, so that resizing its window decodes none of them again.
constexpr std::size_t kMaxPixels = 3'300'000;

}  // namespace

void PixelPool::touch(const std::shared_ptr<const Bitmap>& bitmap) {
    const std::scoped_lock lock(mutex);
    if (std::erase(oldestFirst, bitmap) == 0) pixelCount += bitmap->pixels.size();
    oldestFirst.push_back(bitmap);
    while (pixelCount > kMaxPixels && oldestFirst.size() > 1) {
        pixelCount -= oldestFirst.front()->pixels.size();
        oldestFirst.pop_front();
    }
}

void PixelPool::release(const std::shared_ptr<const Bitmap>& bitmap) {
    const std::scoped_lock lock(mutex);
    if (std::erase(oldestFirst, bitmap) > 0) pixelCount -= bitmap->pixels.size();
}

}  // namespace engine
