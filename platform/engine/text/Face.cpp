#include "engine/text/Face.h"

#include <SDL_ttf.h>

#include "engine/Files.h"
#include "engine/Missing.h"
#include "engine/graphics/Pixel.h"
#include "engine/graphics/Sdl.h"

namespace engine {
namespace {

constexpr std::string_view kSystemFonts = "/usr/share/fonts/";

// SDL_ttf takes whole points, but any resolution: at 18 points, a dot an inch is a quarter of a pixel.
constexpr int kPoints = 18;
constexpr int kQuarters = 4;

// Advances come in whole pixels, so they are measured on a large em.
constexpr int kMeasuringEm = 1000;

}  // namespace

class Face::Rasteriser {
public:
    Rasteriser(const std::filesystem::path& path, int index) {
        TTF_Init();
        font = TTF_OpenFontIndex(path.c_str(), kPoints, index);
        // Hinting would make a text's shape depend on its size, and labels are scaled freely.
        if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;
    ~Rasteriser() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* get() const { return font; }

    TTF_Font* sized(int width, int height) {
        if (size != std::pair(width, height)) TTF_SetFontSizeDPI(font, kPoints, width, height);
        size = {width, height};
        return font;
    }

private:
    TTF_Font* font = nullptr;
    std::pair<int, int> size;
};

Face::Face(std::string file, int index, std::shared_ptr<GlyphAtlas> atlas)
    : file(std::move(file)), index(index), atlas(std::move(atlas)) {}

Face::~Face() = default;

bool Face::canOpen() {
    if (!rasteriser) {
        rasteriser = std::make_unique<Rasteriser>(
            files::resolve(file).value_or(std::string(kSystemFonts) + file), index);
        if (rasteriser->get() == nullptr) missing::report(missing::Kind::File, file);
    }
    return rasteriser->get() != nullptr;
}

std::optional<float> Face::getAdvance(char32_t code) {
    if (const auto known = advances.find(code); known != advances.end()) return known->second;
    if (!canOpen() || TTF_GlyphIsProvided32(rasteriser->get(), code) == 0) return std::nullopt;
    int advance = 0;
    TTF_GlyphMetrics32(rasteriser->sized(kMeasuringEm * kQuarters, kMeasuringEm * kQuarters), code, nullptr,
                       nullptr, nullptr, nullptr, &advance);
    return advances[code] = static_cast<float>(advance) / kMeasuringEm;
}

const GlyphAtlas::Entry& Face::getGlyph(char32_t code, Size emPixels) {
    const auto quarters = [](float pixels) {
        return std::clamp(static_cast<int>(std::lround(pixels * kQuarters)), kQuarters,
                          GlyphAtlas::kSide * kQuarters);
    };
    const GlyphAtlas::Key key{this, code, quarters(emPixels.width), quarters(emPixels.height)};
    if (const auto* known = atlas->find(key)) return *known;

    TTF_Font* font = rasteriser->sized(key.width, key.height);
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, &right, &bottom, &top, nullptr);
    const sdl::Owned<SDL_Surface> line(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    if (!line) return atlas->add(key, {});

    // The glyph comes on a whole line, grown where the ink reaches left of the pen or above the ascent.
    const int penX = std::max(-left, 0);
    const int penY = std::max(TTF_FontAscent(font), top);
    const PixelRect ink =
        PixelRect{penX + left, penY - top, right - left, top - bottom}.intersection({0, 0, line->w, line->h});
    const auto& entry = atlas->add(key, {ink.x - penX, ink.y - penY, ink.width, ink.height});
    for (int y = 0; y < entry.ink.height; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(line->pixels) +
                          (ink.y + y) * line->pitch / sdl::kBytesPerPixel + ink.x;
        std::transform(row, row + ink.width, entry.cover + y * GlyphAtlas::kSide, pixel::alpha);
    }
    return entry;
}

}  // namespace engine
