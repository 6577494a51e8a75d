/*
 * Loads textures by name and shares one per name. A synchronous load runs a loader on the calling
 * thread and stores the result. A background load queues its callback, runs the loader on the
 * worker and posts the result to the main thread, where it is stored and all the callbacks waiting
 * for that file run. The maps are touched only outside the worker's jobs, which work on copies.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/Files.h"
#include "engine/Missing.h"
#include "engine/graphics/Pixel.h"
#include "engine/graphics/PixelPool.h"
#include "engine/graphics/Worker.h"

namespace engine {
namespace {

constexpr std::string_view kPackSuffix = ".pvr.ccz";

std::optional<Bitmap> unpack(std::string_view file, const PackKey& key, bool isPremultiplied) {
    const auto pack = decodePack({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}, key);
    if (!pack) return std::nullopt;
    Bitmap bitmap(pack->width, pack->height);
    const std::uint8_t* bytes = pack->rgba.data();
    for (std::uint32_t& value : bitmap.pixels) {
        const Rgba color{bytes[0], bytes[1], bytes[2], bytes[3]};
        // Bitmaps hold premultiplied colours, so only straight ones need multiplying here.
        value = isPremultiplied ? pixel::pack(color) : pixel::premultiply(color);
        bytes += sizeof color;
    }
    return bitmap;
}

TexturePtr makeTexture(const std::string& name, Texture::Decoder decoder,
                       const std::shared_ptr<PixelPool>& pool) {
    // Decoding once at the start proves that the bytes are good and gives the texture its area;
    // the decoder goes along for later use.
    auto bitmap = decoder();
    return bitmap ? std::make_shared<Texture>(name, std::move(*bitmap), std::move(decoder), pool) : nullptr;
}

}  // namespace

// The pool is shared with the textures, which use it in their destructors and may outlive the
// cache.
TextureCache::TextureCache() : pool(std::make_shared<PixelPool>()), packKey(builtPackKey()) {}

// Defined here because the header only declares Worker, and destroying its owner needs the full
// type.
TextureCache::~TextureCache() = default;

TexturePtr TextureCache::find(const std::string& name) const {
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

TexturePtr TextureCache::load(const std::string& file) {
    if (file.empty()) return nullptr;
    if (TexturePtr cached = find(file)) return cached;
    return keep(makeLoader(file, kMaxPictureSide)());
}

void TextureCache::loadAsync(const std::string& file, Callback done) {
    startLoading(file, kMaxPictureSide, std::move(done));
}

void TextureCache::loadForeignAsync(const std::string& file, Callback done) {
    // This runs after the texture has been stored, so the one dropped by the count is an older
    // one.
    startLoading(file, kMaxForeignSide, [this, done = std::move(done)](const TexturePtr& texture) {
        if (texture) noteForeign(texture->getName());
        if (done) done(texture);
    });
}

void TextureCache::startLoading(const std::string& file, int maxSide, Callback done) {
    auto& callbacks = waiting[file];
    callbacks.push_back(std::move(done));
    // A load for this file is already under way, and its delivery will serve this callback too.
    if (callbacks.size() > 1) return;

    auto arrive = lifetime.guard([this, file](const TexturePtr& loaded) { deliver(file, loaded); });
    // Posted even when cached, so that the callback never runs inside the call that asked.
    if (TexturePtr cached = find(file)) return main_thread::post([arrive, cached] { arrive(cached); });
    if (!worker) worker = std::make_unique<Worker>();
    // The loader is made here, before the job is queued, so it has the pack settings of the moment
    // of the request.
    worker->post([arrive, loader = makeLoader(file, maxSide)] {
        // The capture runs the loader on the worker; only the delivery happens on the main thread.
        main_thread::post([arrive, loaded = loader()] { arrive(loaded); });
    });
}

TexturePtr TextureCache::add(const std::string& name, std::string_view file, int maxSide) {
    TexturePtr texture = makeTexture(
        name, [bytes = std::string(file), maxSide] { return decodeBitmap(bytes, maxSide); }, pool);
    // A failure leaves an earlier texture of that name in place.
    if (texture) textures[name] = texture;
    return texture;
}

void TextureCache::remove(const std::string& name) {
    textures.erase(name);
}

void TextureCache::waitForWorker() {
    // A job posts its delivery before the worker counts it as done, so once idle nothing but
    // deliveries is left.
    if (worker) worker->waitUntilIdle();
}

// The loader touches nothing of the cache itself, so it may run on any thread.
std::function<TexturePtr()> TextureCache::makeLoader(const std::string& file, int maxSide) const {
    return [file, maxSide, pool = pool, key = packKey, isPremultiplied = packsPremultiplied]() -> TexturePtr {
        auto bytes = files::read(file);
        if (!bytes) return nullptr;
        const bool isPack = file.ends_with(kPackSuffix);
        auto decoder = [bytes = std::move(*bytes), maxSide, isPack, key, isPremultiplied] {
            return isPack ? unpack(bytes, key, isPremultiplied) : decodeBitmap(bytes, maxSide);
        };
        TexturePtr texture = makeTexture(file, std::move(decoder), pool);
        if (!texture) missing::report(missing::Kind::File, file);
        return texture;
    };
}

void TextureCache::noteForeign(const std::string& name) {
    // A name seen again moves to the newest end instead of counting twice.
    std::erase(foreignNames, name);
    foreignNames.push_back(name);
    if (foreignNames.size() <= kKeptForeignTextures) return;
    remove(foreignNames.front());
    foreignNames.pop_front();
}

// A texture that got there first stays, since sprites may show it already.
TexturePtr TextureCache::keep(const TexturePtr& texture) {
    return texture ? textures.try_emplace(texture->getName(), texture).first->second : nullptr;
}

void TextureCache::deliver(const std::string& file, const TexturePtr& loaded) {
    const TexturePtr texture = keep(loaded);
    // Taken out before the calls, since a callback may ask for the same file again and would
    // otherwise change the list being walked.
    const auto callbacks = waiting.extract(file);
    for (const Callback& done : callbacks.mapped()) {
        if (done) done(texture);
    }
}

}  // namespace engine
