/*
 * Points the engine's shared file lookup at a test's own folder for as long as the fixture lives,
 * and lets a test paint pictures, tap elements and read colours back.
 */
#include "tests/support/EngineFixture.h"

#include "engine/Files.h"
#include "engine/Missing.h"
#include "engine/runtime/ScreenReader.h"

using namespace engine;

EngineFixture::EngineFixture() {
    files::setSearchPaths({folder.path(), files::bundledDirectory()});
    files::setWritableDirectory(folder.path());
    missing::clear();
}

EngineFixture::~EngineFixture() {
    // These settings outlive the fixture, so they must stop naming the folder, which is removed
    // once this body has run.
    files::setSearchPaths({files::bundledDirectory()});
    files::setWritableDirectory({});
}

void EngineFixture::writePicture(const std::string& name, Size size, Rgb color) const {
    Bitmap bitmap(static_cast<int>(size.width * kPixelsPerUnit),
                  static_cast<int>(size.height * kPixelsPerUnit));
    // Alpha on top, then red, green and blue: 18, 52, 86 becomes 0xFF123456.
    std::ranges::fill(bitmap.pixels, 0xFF000000U | color.r << 16 | color.g << 8 | color.b);
    folder.write(name, encodePng(bitmap));
}

bool EngineFixture::press(const std::string& what) {
    auto element = findText(what);
    if (!element) element = findPicture(what);
    if (element) device.tap(element->box.center());
    return element.has_value();
}

Rgb EngineFixture::colorAt(Vec2 point) {
    const Vec2 pixel = device.getSceneToScreen().apply(point);
    return device.captureScreen().colorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).rgb();
}
