// Textures by name, loaded at once or in the background: PNG and JPEG files, and ".pvr.ccz" packs.
// A file that cannot be loaded is recorded as missing, gives null and is tried again the next time.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/MainThread.h"
#include "engine/graphics/Texture.h"
#include "engine/pack/TexturePack.h"

namespace engine {

class Worker;

class TextureCache {
public:
    using Callback = std::function<void(const TexturePtr&)>;

    static constexpr int kMaxForeignSide = 512;
    static constexpr std::size_t kKeptForeignTextures = 32;

    TextureCache();
    ~TextureCache();

    // The key of the packs; builtPackKey() at first.
    void setPackKey(const PackKey& key) { packKey = key; }

    // Whether the colours in packs are already multiplied by their alpha; true at first.
    void setPacksPremultiplied(bool value) { packsPremultiplied = value; }

    // What is cached under the name; this never loads.
    TexturePtr find(const std::string& name) const;

    TexturePtr load(const std::string& file);

    // `done` runs exactly once, on the main thread in a later frame, with null after a failure.
    // A node passes `guard(...)`, so that nothing is delivered once it is gone.
    void loadAsync(const std::string& file, Callback done);

    // The same for a picture that somebody else chose, and that must not cost much: one with a side longer
    // than kMaxForeignSide pixels fails, and only the latest kKeptForeignTextures stay cached.
    void loadForeignAsync(const std::string& file, Callback done);

    // Decodes a PNG or JPEG file held in memory and caches it under `name`, in place of what was there.
    // Null when it is no such file or has a side longer than `maxSide` pixels.
    TexturePtr add(const std::string& name, std::string_view file, int maxSide = kMaxPictureSide);

    // Sprites that show the texture keep it.
    void remove(const std::string& name);

    // Whether a callback of `loadAsync` is still to come.
    bool isLoading() const { return !waiting.empty(); }

    // Blocks until the background loads have only their callbacks left to run.
    void waitForWorker();

private:
    void startLoading(const std::string& file, int maxSide, Callback done);
    std::function<TexturePtr()> makeLoader(const std::string& file, int maxSide) const;
    void noteForeign(const std::string& name);
    TexturePtr keep(const TexturePtr& texture);
    void deliver(const std::string& file, const TexturePtr& loaded);

    std::unordered_map<std::string, TexturePtr> textures;
    std::deque<std::string> foreignNames;  // Oldest first.
    std::shared_ptr<PixelPool> pool;
    PackKey packKey;
    bool packsPremultiplied = true;
    // Callbacks hold nodes, so they stay on the main thread while the worker decodes.
    std::unordered_map<std::string, std::vector<Callback>> waiting;
    Lifetime lifetime;
    std::unique_ptr<Worker> worker;
};

}  // namespace engine
