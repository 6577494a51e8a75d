// Arithmetic on single pixels of a Bitmap.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/Color.h"

namespace engine::pixel {

// The weight that leaves a pixel as it is.
inline constexpr std::uint32_t kWhole = 256;

constexpr std::uint32_t alpha(std::uint32_t pixel) {
    return pixel >> 24;
}

constexpr std::uint32_t pack(Rgba color) {
    return std::uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
}

constexpr std::uint32_t premultiply(Rgba color) {
    const auto scale = [&](int channel) {
        return static_cast<std::uint8_t>((channel * color.a + 127) / 255);
    };
    return pack({scale(color.r), scale(color.g), scale(color.b), color.a});
}

constexpr Rgba unpremultiply(std::uint32_t pixel) {
    const std::uint32_t opacity = alpha(pixel);
    if (opacity == 0) return {0, 0, 0, 0};
    const std::uint32_t factor = (255U << 16) / opacity;
    const auto scale = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(((pixel >> shift & 0xFF) * factor + 0x8000) >> 16, 255U));
    };
    return {scale(16), scale(8), scale(0), static_cast<std::uint8_t>(opacity)};
}

// From `from` at a weight of 0 to `to` at kWhole. Two channels are mixed with each multiplication.
constexpr std::uint32_t mix(std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
    constexpr std::uint32_t kPair = 0x00FF00FF;
    const std::uint32_t rest = kWhole - weight;
    const std::uint32_t low = ((from & kPair) * rest + (to & kPair) * weight) >> 8;
    const std::uint32_t high = (from >> 8 & kPair) * rest + (to >> 8 & kPair) * weight;
    return (low & kPair) | (high & ~kPair);
}

// A pixel with sixteen bits to each channel, so that weighted pixels can be summed in one addition.
using Wide = std::uint64_t;
inline constexpr Wide kWideChannels = 0x00FF00FF00FF00FF;

constexpr Wide widen(std::uint32_t pixel) {
    return (pixel & 0x00FF00FFU) | Wide{pixel & 0xFF00FF00U} << 24;
}

constexpr std::uint32_t narrow(Wide pixel) {
    return static_cast<std::uint32_t>(pixel | pixel >> 24);
}

// Of a sum whose weights add up to kWhole.
constexpr Wide meanOf(Wide sum) {
    constexpr Wide kHalves = 0x0080008000800080;
    return (sum + kHalves) >> 8 & kWideChannels;
}

constexpr std::uint32_t weightOf(float fraction) {
    return static_cast<std::uint32_t>(std::clamp(fraction, 0.0F, 1.0F) * (2 * kWhole) + 1) / 2;
}

}  // namespace engine::pixel

namespace engine {

struct Bitmap;

// Turns a bitmap into the form that SDL and picture files use: colours not multiplied by their alpha.
// Answers whether every pixel is opaque.
bool unpremultiply(Bitmap& bitmap);

}  // namespace engine
