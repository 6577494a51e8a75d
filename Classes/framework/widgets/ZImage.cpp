/*
 * Fills a sprite from a packaged name, a ready picture, a file or a download, and scales it while
 * it is pressed. The ways in renew `request` first, so a callback guarded by an earlier request no
 * longer counts. Files and downloads set loadingPath and meet in loadingNCallBack, which shows the
 * texture or the fallback and fits it into targetSize. The press methods keep the scale in
 * restingScale and leave the animation to ZEffectMgr, whose tag tells them whether an effect is
 * still running.
 */
#include "framework/widgets/ZImage.h"

#include <filesystem>
#include <utility>

#include "base/Log.h"
#include "engine/Files.h"
#include "engine/runtime/Engine.h"
#include "framework/util/ZDownloadFile.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZEffectMgr.h"

namespace {

engine::TextureCache& textures() {
    return engine::Engine::get().getTextures();
}

// The secure and the plain address of a picture share one file.
std::string avatarFileName(const std::string& url) {
    return ZUtility::toString(ZUtility::encodeCRC(ZUtility::replaceString(url, "https", "http")));
}

}  // namespace

bool ZImage::initWithName(const std::string& name) {
    request.renew();
    // Asking for the name already shown answers false, but the request was renewed above, so a
    // pending load can no longer replace that picture.
    if (name == currentName || !loadPicture(name)) return false;
    currentName = name;
    return true;
}

void ZImage::initWithPicture(const engine::Picture& picture) {
    request.renew();
    // With the name cleared, a later initWithName loads even the name that was shown before this
    // picture.
    currentName.clear();
    setPicture(picture);
}

void ZImage::initFromCache(const std::string& path) {
    request.renew();
    loadingPath = path;
    if (const engine::TexturePtr cached = textures().find(path)) return loadingNCallBack(cached);
    textures().loadAsync(path, request.guard([this](const auto& texture) { loadingNCallBack(texture); }));
}

void ZImage::initWithURL(const std::string& url, const std::string& fileName) {
    request.renew();
    const std::string path = engine::files::writablePath(fileName).value_or("").string();
    ZDownloadFile::getInstance()->downloadAsynch(url, fileName,
                                                 request.guard([this, path] { finishDownload(path); }));
}

void ZImage::initWithAvatar(const std::string& url, engine::Size box) {
    fallbackName = kDefaultAvatar;
    // A picture that already shows something keeps it until the new one arrives. initWithURL must
    // stay last, since initWithName renews the request and would drop the download.
    if (url.empty() || !getPicture()) initWithName(kDefaultAvatar);
    fitInto(box);
    if (!url.empty()) initWithURL(url, avatarFileName(url));
}

void ZImage::fitInto(engine::Size box) {
    targetSize = box;
    fitTarget();
}

void ZImage::scaleToHeight(float height) {
    if (!getContentSize().isEmpty()) setScale(height / getContentSize().height);
}

std::string ZImage::getFilePath(const std::string& name, const std::string& url) {
    const bool isPng = url.find(".png") != std::string::npos;
    return engine::files::writableDirectory() + name + (isPng ? ".png" : ".jpg");
}

void ZImage::finishDownload(const std::string& path) {
    logging::debug("finish download image {}", path);
    if (!engine::files::exists(path)) return loadingNCallBack(nullptr);
    loadingPath = path;
    if (const engine::TexturePtr cached = textures().find(path)) return loadingNCallBack(cached);
    textures().loadForeignAsync(path, request.guard([this](const auto& texture) {
        // What is no picture, such as a hotel's login page, must not stand in for the address for ever.
        std::error_code ignored;
        // loadingPath still names this file, because a newer request would have kept this callback
        // from running.
        if (!texture) std::filesystem::remove(loadingPath, ignored);
        loadingNCallBack(texture);
    }));
}

void ZImage::loadingNCallBack(const engine::TexturePtr& texture) {
    if (texture) {
        currentName = loadingPath;
        setPicture(texture);
    } else if (fallbackName.empty()) {
        return;
    } else {
        initWithName(fallbackName);
    }
    fitTarget();
}

void ZImage::fitTarget() {
    if (!targetSize.isEmpty()) ZUtility::fitRec(this, targetSize.width, targetSize.height, true);
}

engine::Rect ZImage::getTouchBox() const {
    const engine::Rect box = getBoundingBox();
    const bool isInEffect = pressed || hasAction(ZEffectMgr::kScaleTag);
    if (!isInEffect || !restingScale || getScaleX() == 0 || getScaleY() == 0) return box;
    // The effect scales about the anchor, which stays at the position.
    const engine::Vec2 fixed = getPosition();
    // With a resting scale of 1 and a present one of 0.8 the factor is 1.25: a box 80 wide that
    // begins 40 left of the position becomes 100 wide and begins 50 left of it.
    const float x = restingScale->x / getScaleX();
    const float y = restingScale->y / getScaleY();
    return {fixed.x + (box.x - fixed.x) * x, fixed.y + (box.y - fixed.y) * y, box.width * x, box.height * y};
}

void ZImage::beginPress() {
    if (!pressEffect) return;
    pressed = true;
    // A bubble may still be running from the last press. Its swollen scale must not be taken for
    // the resting one, or quick taps would change the size for good.
    if (hasAction(ZEffectMgr::kScaleTag)) return;
    restingScale = engine::Vec2{getScaleX(), getScaleY()};
    ZEffectMgr::scaleSmaller(this);
}

void ZImage::endPress() {
    if (!pressed) return;
    cancelPress();
    ZEffectMgr::scaleBubble(this);
}

void ZImage::cancelPress() {
    // The exchange stands first so that `pressed` is cleared in any case. The tag also catches a
    // bubble that is still running after the press has ended.
    const bool isOutOfShape = std::exchange(pressed, false) || hasAction(ZEffectMgr::kScaleTag);
    if (!isOutOfShape || !restingScale) return;
    setScale(restingScale->x, restingScale->y);
    stopActions(ZEffectMgr::kScaleTag);
}
