/*
 * Holds a picture's pixels only weakly, while the shared pool decides how long they stay. Each
 * request for them marks them as recently used, and decodes them again if they have gone.
 */
#include "engine/graphics/Texture.h"

#include "engine/graphics/PixelPool.h"

namespace engine {

Texture::Texture(std::string name, Bitmap decoded, Decoder decoder, std::shared_ptr<PixelPool> pool)
    : name(std::move(name)), area(decoded.area()), decoder(std::move(decoder)), pool(std::move(pool)) {
    const auto& pixels = decoded.pixels;
    if (!pixels.empty() && std::equal(pixels.begin() + 1, pixels.end(), pixels.begin())) {
        flatColor = decoded.colorAt(0, 0);
    }
    const auto shared = std::make_shared<const Bitmap>(std::move(decoded));
    bitmap = shared;
    // The texture's own pointer is weak, so without this the pixels would be freed when the
    // constructor ends.
    this->pool->touch(shared);
}

Texture::~Texture() {
    pool->release(bitmap.lock());
}

std::shared_ptr<const Bitmap> Texture::getBitmap() const {
    auto shared = bitmap.lock();
    if (!shared) {
        // The same bytes have decoded once, so only a lack of memory can make this fail.
        auto decoded = decoder();
        // A blank bitmap of the known size stands in if decoding fails.
        shared =
            std::make_shared<const Bitmap>(decoded ? std::move(*decoded) : Bitmap(area.width, area.height));
        bitmap = shared;
    }
    pool->touch(shared);
    return shared;
}

}  // namespace engine
