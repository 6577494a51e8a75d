#include <utility>

#include "engine/Files.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Sprite.h"
#include "framework/util/ZUtility.h"

bool ZUtility::loadImageAsync(const std::vector<std::string>& files, std::function<void()> callback) {
    if (pendingImageCount != 0) return false;
    batchCallback = std::move(callback);
    pendingImageCount = files.size();
    for (const std::string& file : files) {
        engine::Engine::get().getTextures().loadAsync(file,
                                                      [this](const auto&) { onFinishLoadImageAsync(); });
    }
    if (files.empty()) finishBatch();
    return true;
}

void ZUtility::onFinishLoadImageAsync() {
    if (--pendingImageCount == 0) finishBatch();
}

void ZUtility::finishBatch() {
    // Taken out first, because the callback may start the next batch.
    if (const auto callback = std::exchange(batchCallback, nullptr)) callback();
}

std::shared_ptr<engine::Sprite> ZUtility::getSprite(const std::string& name) {
    return std::make_shared<engine::Sprite>(name);
}

engine::TexturePtr ZUtility::getTexture(const std::string& name) {
    const engine::Picture picture = engine::Engine::get().findPicture(name);
    return picture ? picture.getTexture() : nullptr;
}

bool ZUtility::captureScreenshoot(const std::string& fileName) {
    const auto path = engine::files::writablePath(fileName);
    return path && engine::writePng(engine::Engine::get().captureScreen(), *path);
}
