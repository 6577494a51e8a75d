// Pixels in memory, and their way to and from picture files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

// Pixels from the top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    PixelRect intersection(const PixelRect& other) const;
    // The smallest rectangle around both.
    PixelRect joined(const PixelRect& other) const;

    // Each edge goes to the nearest pixel boundary, so neighbours neither overlap nor part.
    static PixelRect snapped(const Rect& rect);

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Rows from the top. A pixel is 0xAARRGGBB, its colour already multiplied by its alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    // Fully transparent.
    Bitmap(int width, int height);

    PixelRect area() const { return {0, 0, width, height}; }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // The plain colour of a pixel.
    Rgba colorAt(int x, int y) const;

    // A part, smoothly stretched or shrunk to a new size.
    Bitmap resized(const PixelRect& part, int newWidth, int newHeight) const;

    // Turned about its centre by the axes of `turn`, in the middle of a bitmap of the new size.
    Bitmap turned(const Transform& turn, int newWidth, int newHeight) const;

    // Overwrites the pixels from (x, y) on with those of `other`, which must fit.
    void paste(const Bitmap& other, int x, int y);
};

// The longest side, in pixels, of a picture that is decoded unless the caller says otherwise.
inline constexpr int kMaxPictureSide = 4096;

// Reads a PNG or JPEG file. Nothing for any other bytes, or when a side is longer than `maxSide`,
// which is checked before any memory is spent. Any thread may call these.
std::optional<Bitmap> decodeBitmap(std::string_view file, int maxSide = kMaxPictureSide);

// The bytes of a picture file; empty on failure. JPEG has no transparency: it shows black there.
std::string encodePng(const Bitmap& bitmap);
std::string encodeJpeg(const Bitmap& bitmap, int quality);

bool writePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace engine
