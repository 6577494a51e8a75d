// An X display of its own (Xvfb), with a mouse and a keyboard (xdotool) and pixels that can be read at any
// time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

class VirtualScreen {
public:
    // Square, so that a window fits upright and on its side.
    static constexpr int kSide = 1136;

    VirtualScreen();
    ~VirtualScreen();

    // For a program that is to open its window here, and to play its sounds to nobody.
    ChildProcess::Environment environment() const;

    // Carries out a line of xdotool's, and returns when the display has taken it.
    void perform(const std::string& command);

    // The screen is black until a window in its middle is drawn.
    bool showsAnything() const;
    // 0xRRGGBB.
    std::uint32_t pixel(int x, int y) const;

private:
    TempDir folder;
    ChildProcess server;
    std::string display;
    ChildProcess hands;
    std::span<std::byte> file;
    const volatile std::uint32_t* pixels = nullptr;
};
