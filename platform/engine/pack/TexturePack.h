// The file format of a sheet of sprites: keyed, compressed pixels and a list that names the frames.
// The key keeps a casual eye off the artwork; it is no secret from anyone who has the program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using PackKey = std::array<std::uint32_t, 4>;

// The key that this build's packs were made with (the build setting ZELVANE_PACK_KEY).
PackKey builtPackKey();

// Rows from the top, four bytes a pixel: red, green, blue, alpha. Our packs hold premultiplied alpha.
struct PackPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

std::vector<std::uint8_t> encodePack(const PackPixels& pixels, const PackKey& key);

// Nothing for a damaged file or a wrong key.
std::optional<PackPixels> decodePack(std::span<const std::uint8_t> file, const PackKey& key);

// A rectangle of the sheet, in pixels from its top left corner.
struct PackFrame {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Reads the XML of a ".plist" frame list; nothing when it is malformed.
std::optional<std::vector<PackFrame>> parseFrameList(std::string_view xml);

}  // namespace engine
