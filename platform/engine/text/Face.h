// One typeface file. It is opened when first asked for a glyph, since most fallbacks never are.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/Geometry.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

class Face {
public:
    // `file` is looked for in the search paths and then among the system's fonts.
    Face(std::string file, int index, std::shared_ptr<GlyphAtlas> atlas);
    ~Face();

    bool canOpen();

    // How far the glyph moves the pen, in ems; nothing when the face lacks it.
    std::optional<float> getAdvance(char32_t code);

    // The glyph at an em of so many pixels each way.
    const GlyphAtlas::Entry& getGlyph(char32_t code, Size emPixels);

private:
    class Rasteriser;

    std::string file;
    int index;
    std::shared_ptr<GlyphAtlas> atlas;
    std::unique_ptr<Rasteriser> rasteriser;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace engine
