#include "services/desktop/Portrait.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <numeric>
#include <sstream>

#include "engine/Geometry.h"
#include "engine/graphics/Bitmap.h"
#include "engine/io/DataUrl.h"

using namespace engine;

namespace desktop {
namespace {

constexpr int kSide = 128;
constexpr int kQuality = 75;
constexpr int kLargestPhotoSide = 8192;
constexpr std::uintmax_t kLargestPhotoBytes = std::uintmax_t{64} << 20;

constexpr std::uint32_t kIvory = 0xFFF4EBD6;
constexpr std::array<std::uint32_t, 6> kGrounds{0xFFA82A20, 0xFF2F7566, 0xFF2E5482,
                                                0xFFB07A2A, 0xFF6E3F78, 0xFF56702F};

// JPEG knows no transparency. The colours are premultiplied, so white shows through by adding.
void putOnWhite(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) pixel += (kOpaque - (pixel >> 24)) * 0x01010101U;
}

std::string toAddress(const Bitmap& bitmap) {
    const int side = std::min(bitmap.width, bitmap.height);
    const PixelRect middle{(bitmap.width - side) / 2, (bitmap.height - side) / 2, side, side};
    return encodeDataUrl("image/jpeg", encodeJpeg(bitmap.resized(middle, kSide, kSide), kQuality));
}

// The point is given in fractions of the picture, from its top left corner.
bool isOnFigure(Vec2 point) {
    const bool onHead = (point - Vec2{0.5F, 0.38F}).length() < 0.19F;
    const bool onShoulders = (point - Vec2{0.5F, 1.0F}).length() < 0.38F;
    return onHead || onShoulders;
}

}  // namespace

std::optional<std::string> portraitFromPhoto(const std::filesystem::path& file) {
    std::error_code error;  // Anything but a regular file has no size.
    if (std::filesystem::file_size(file, error) > kLargestPhotoBytes || error) return std::nullopt;
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();

    std::optional<Bitmap> photo = decodeBitmap(bytes.view(), kLargestPhotoSide);
    if (!photo) return std::nullopt;
    putOnWhite(*photo);
    return toAddress(*photo);
}

std::string portraitForName(const std::string& name) {
    constexpr int kDrawnSide = 3 * kSide;  // Shrinking smooths the edges.
    const std::uint32_t ground = kGrounds[std::accumulate(name.begin(), name.end(), 0U) % kGrounds.size()];
    Bitmap figure(kDrawnSide, kDrawnSide);
    for (int y = 0; y < kDrawnSide; ++y) {
        for (int x = 0; x < kDrawnSide; ++x) {
            const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
            figure.at(x, y) = isOnFigure(pixel * (1.0F / kDrawnSide)) ? kIvory : ground;
        }
    }
    return toAddress(figure);
}

}  // namespace desktop
