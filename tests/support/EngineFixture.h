// The base of tests that need a running engine: a headless one of 640 x 1136, with a fresh writable
// folder that is also searched before the bundled files.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/runtime/HeadlessEngine.h"
#include "tests/support/TempDir.h"

class EngineFixture : public testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    // Makes a node and puts it in the scene, which owns it.
    template <typename T, typename... Args>
    T* show(Args&&... args) {
        return device.getScene().emplaceChild<T>(std::forward<Args>(args)...);
    }

    // Makes a PNG file of one colour, `size` design units large.
    void writePicture(const std::string& name, engine::Size size, engine::Rgb color = engine::kWhite) const;

    // Taps the topmost element that shows that text, or else that picture. False when there is none.
    bool press(const std::string& what);

    // The colour of the screen at a point of the scene.
    engine::Rgb colorAt(engine::Vec2 point);

    TempDir folder;
    engine::HeadlessEngine device;
};
