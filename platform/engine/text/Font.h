// A typeface at a size, with the faces that stand in for the glyphs it lacks.
// Resources/fonts/README.md describes the files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Face;
class GlyphAtlas;

class Font {
public:
    struct Glyph {
        Face* face = nullptr;
        char32_t code = 0;
        float advance = 0;
    };

    // `faces` is not empty. Sizes are in design units.
    Font(std::vector<std::shared_ptr<Face>> faces, float emSize, float lineHeight);

    // Whether any face has the character. Asking records nothing as missing.
    bool hasGlyph(char32_t code) const;

    // From the first face that has it; otherwise it is recorded as missing and a stand-in is given.
    Glyph getGlyph(char32_t code) const;

    float getEmSize() const { return emSize; }
    float getLineHeight() const { return lineHeight; }

    // The width of a text on one line.
    float measure(std::u32string_view text) const;

    // The height of the baseline above the bottom of a line.
    float getBaseline() const;

private:
    Face* findFace(char32_t code) const;

    std::vector<std::shared_ptr<Face>> faces;
    float emSize;
    float lineHeight;
};

class FontCache {
public:
    FontCache();
    ~FontCache();

    // The font that a ".fnt" file describes; any other name means the ".fnt" file of the same stem.
    // A `size` other than 0 scales the font to that line height. Null when it cannot be loaded.
    std::shared_ptr<const Font> get(const std::string& file, float size = 0);

private:
    std::shared_ptr<const Font> load(const std::string& file, float size);

    std::map<std::pair<std::string, float>, std::shared_ptr<const Font>> fonts;
    std::map<std::pair<std::string, int>, std::shared_ptr<Face>> faces;
    std::shared_ptr<GlyphAtlas> atlas;
};

}  // namespace engine
