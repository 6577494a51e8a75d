// A pack is a header (signature, width, height: four bytes each, numbers with the low byte first) and then
// the pixels as one zlib stream, masked with the key.
#include "engine/pack/TexturePack.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <new>
#include <random>

#include <zlib.h>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 4> kSignature{'Z', 'P', 'K', '1'};
constexpr std::size_t kWidthOffset = 4;
constexpr std::size_t kHeightOffset = 8;
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kBytesPerPixel = 4;
// Keeps a damaged header from asking for gigabytes.
constexpr std::uint32_t kMaxSide = 4096;

void appendWord(std::vector<std::uint8_t>& bytes, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

std::uint32_t readWord(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < sizeof word; ++i) word |= std::uint32_t{bytes[offset + i]} << (8 * i);
    return word;
}

// Its own inverse. The C++ standard fixes this generator's output, so every platform masks alike.
void mask(std::span<std::uint8_t> bytes, const PackKey& key) {
    std::seed_seq seed(key.begin(), key.end());
    std::mt19937_64 stream(seed);
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        word = i % sizeof word == 0 ? stream() : word >> 8;
        bytes[i] ^= static_cast<std::uint8_t>(word);
    }
}

}  // namespace

PackKey builtPackKey() {
    constexpr std::size_t kDigitsPerPart = 8;
    const char* digits = ZELVANE_PACK_KEY;
    PackKey key{};
    for (std::uint32_t& part : key) digits = std::from_chars(digits, digits + kDigitsPerPart, part, 16).ptr;
    return key;
}

std::vector<std::uint8_t> encodePack(const PackPixels& pixels, const PackKey& key) {
    assert(pixels.rgba.size() == kBytesPerPixel * pixels.width * pixels.height);
    std::vector<std::uint8_t> file(kSignature.begin(), kSignature.end());
    appendWord(file, static_cast<std::uint32_t>(pixels.width));
    appendWord(file, static_cast<std::uint32_t>(pixels.height));

    uLongf size = compressBound(pixels.rgba.size());
    file.resize(kHeaderSize + size);
    // With room for the worst case, only a lack of memory can make this fail.
    if (compress(&file[kHeaderSize], &size, pixels.rgba.data(), pixels.rgba.size()) != Z_OK)
        throw std::bad_alloc();
    file.resize(kHeaderSize + size);
    mask(std::span(file).subspan(kHeaderSize), key);
    return file;
}

std::optional<PackPixels> decodePack(std::span<const std::uint8_t> file, const PackKey& key) {
    if (file.size() < kHeaderSize || !std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
        return std::nullopt;
    }
    const std::uint32_t width = readWord(file, kWidthOffset);
    const std::uint32_t height = readWord(file, kHeightOffset);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;

    std::vector<std::uint8_t> stream(file.begin() + kHeaderSize, file.end());
    mask(stream, key);
    PackPixels pixels{static_cast<int>(width), static_cast<int>(height),
                      std::vector<std::uint8_t>(kBytesPerPixel * width * height)};
    // The stream's own checksum is what tells a wrong key or a damaged byte.
    uLongf size = pixels.rgba.size();
    if (uncompress(pixels.rgba.data(), &size, stream.data(), stream.size()) != Z_OK ||
        size != pixels.rgba.size()) {
        return std::nullopt;
    }
    return pixels;
}

}  // namespace engine
