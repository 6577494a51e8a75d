// Turns a rendered PNG into the two formats that the renderer cannot write: JPEG and the keyed piece pack.
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <SDL_image.h>

#include "engine/pack/TexturePack.h"

namespace {

constexpr int kJpegQuality = 92;
constexpr int kBytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

void writeJpeg(SDL_Surface& picture, const std::string& path) {
    if (IMG_SaveJPG(&picture, path.c_str(), kJpegQuality) != 0) throw std::runtime_error(SDL_GetError());
}

engine::PackPixels premultiplied(SDL_Surface& picture) {
    const Surface argb = own(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0));
    const int pitch = argb->w * kBytesPerPixel;
    engine::PackPixels pixels{argb->w, argb->h,
                              std::vector<std::uint8_t>(static_cast<std::size_t>(pitch) * argb->h)};
    if (SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                             SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch) != 0 ||
        SDL_ConvertPixels(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                          SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pitch) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    return pixels;
}

void writePack(SDL_Surface& picture, const std::string& path) {
    const std::vector<std::uint8_t> bytes =
        engine::encodePack(premultiplied(picture), engine::builtPackKey());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string format = argc == 4 ? argv[1] : "";
    if (format != "jpeg" && format != "pack") {
        std::fputs("usage: zelvane-art-tool jpeg|pack INPUT.png OUTPUT\n", stderr);
        return 2;
    }
    try {
        const Surface picture = own(IMG_Load(argv[2]));
        (format == "jpeg" ? writeJpeg : writePack)(*picture, argv[3]);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "zelvane-art-tool: %s\n", error.what());
        return 1;
    }
    return 0;
}
