// The functions of Bitmap.h that read and write PNG and JPEG.
#include <fstream>
#include <limits>

#include <SDL_image.h>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Pixel.h"
#include "engine/graphics/Sdl.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// The sv suffix counts the embedded zero bytes, at which a plain C string would end. The match
// takes in the length and type of the header chunk, so the width begins right after it.
constexpr auto kPngStart = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr auto kJpegStart = "\xFF\xD8"sv;

// SDL_image would start its codecs on first use, which two threads must not do at once.
void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Zero when the number does not lie within the file.
std::uint32_t bigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    // Truncated files end up here, and every caller takes the zero as a size or marker it cannot
    // use.
    if (offset + length > file.size()) return 0;
    std::uint32_t value = 0;
    // Without the cast a signed char of 0x80 or more would be sign-extended and set all the higher
    // bits.
    for (const char byte : file.substr(offset, length)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::uint32_t longestPngSide(std::string_view file) {
    return std::max(bigEndian(file, kPngStart.size(), 4), bigEndian(file, kPngStart.size() + 4, 4));
}

// Walks the segments to the frame header. Zero for anything unusual on the way, where the decoder
// might find another header than this does.
std::uint32_t longestJpegSide(std::string_view file) {
    constexpr std::uint32_t kFirstFrameHeader = 0xFFC0;
    constexpr std::uint32_t kLastFrameHeader = 0xFFC2;
    constexpr std::uint32_t kHuffmanTables = 0xFFC4;
    constexpr std::uint32_t kFirstOtherSegment = 0xFFDB;
    constexpr std::uint32_t kPadding = 0xFFFF;
    for (std::size_t at = kJpegStart.size();;) {
        const std::uint32_t marker = bigEndian(file, at, 2);
        if (marker >= kFirstFrameHeader && marker <= kLastFrameHeader) {
            // Two bytes of marker, two of length and one of sample precision come before the
            // height and width.
            return std::max(bigEndian(file, at + 5, 2), bigEndian(file, at + 7, 2));
        }
        // This also ends the walk at the end of the file, where the marker reads as zero.
        if (marker != kHuffmanTables && marker < kFirstOtherSegment) return 0;
        // Padding moves on by one byte, so FF FF C0 is read as 0xFFFF and then 0xFFC0. A segment's
        // length counts its own two bytes but not the marker: a length of 16 at offset 2 leads to
        // offset 20. Each pass advances, so the loop ends.
        at += marker == kPadding ? 1 : 2 + bigEndian(file, at + 2, 2);
    }
}

Bitmap toBitmap(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    // A surface with alpha would otherwise be blended into the bitmap instead of being copied with
    // its alpha.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, sdl::view(bitmap).get(), nullptr);
    // RGB24 has no alpha, so its pixels are opaque and multiplying would change nothing.
    if (surface.format->format != SDL_PIXELFORMAT_RGB24) {
        const int pitch = bitmap.width * sdl::kBytesPerPixel;
        SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             pitch, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch);
    }
    return bitmap;
}

// Collects what `save` writes to its stream.
template <typename Save>
std::string collect(Save save) {
    startCodecs();
    std::string bytes;
    SDL_RWops stream{};
    // The callbacks are plain function pointers and cannot capture, so the string travels in the
    // stream.
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // A failed save may have written part of a picture; empty is the sign of failure for callers.
    if (save(&stream) != 0) bytes.clear();
    return bytes;
}

}  // namespace

std::optional<Bitmap> decodeBitmap(std::string_view file, int maxSide) {
    const bool isPng = file.starts_with(kPngStart);
    if ((!isPng && !file.starts_with(kJpegStart)) || file.size() > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    // The header is checked before decoding, so a small file that claims a huge picture allocates
    // no pixels. The signed 64 bits hold every 32-bit side without turning it negative.
    const std::int64_t side = isPng ? longestPngSide(file) : longestJpegSide(file);
    if (side == 0 || side > maxSide) return std::nullopt;

    startCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (stream == nullptr) return std::nullopt;
    const sdl::Owned<SDL_Surface> surface(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
    // The loaders leave the stream open, whether they succeed or not.
    SDL_RWclose(stream);
    if (!surface) return std::nullopt;
    return toBitmap(*surface);
}

std::string encodePng(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    // Bitmaps hold premultiplied colours and PNG does not, so a copy is converted and the caller's
    // stays as it is.
    Bitmap plain = bitmap;
    unpremultiply(plain);
    return collect([&](SDL_RWops* stream) { return IMG_SavePNG_RW(sdl::view(plain).get(), stream, 0); });
}

std::string encodeJpeg(const Bitmap& bitmap, int quality) {
    if (bitmap.pixels.empty()) return {};
    return collect([&](SDL_RWops* stream) {
        // The format has no alpha, so premultiplied pixels are saved as if they lay on black.
        return IMG_SaveJPG_RW(sdl::view(bitmap, SDL_PIXELFORMAT_RGB888).get(), stream, 0, quality);
    });
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    const std::string bytes = encodePng(bitmap);
    // The file is not opened when encoding failed, so what was there stays. Flushing first lets
    // good() see write errors.
    return !bytes.empty() && (std::ofstream(path, std::ios::binary) << bytes << std::flush).good();
}

}  // namespace engine
