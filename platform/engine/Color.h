// Colours, a byte to each channel. An alpha of 0 is invisible and 255 is opaque.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr std::uint8_t kOpaque = 255;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = kOpaque;

    constexpr Rgb rgb() const { return {r, g, b}; }

    friend constexpr bool operator==(Rgba, Rgba) = default;
};

constexpr Rgba withAlpha(Rgb color, std::uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
}

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kYellow{255, 255, 0};

}  // namespace engine
