// One sheet that holds the glyphs rasterised so far, of every face and size. It starts afresh when full.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace engine {

class Face;

class GlyphAtlas {
public:
    static constexpr int kSide = 1024;

    struct Key {
        const Face* face = nullptr;
        char32_t code = 0;
        // The em, in quarters of a pixel.
        int width = 0;
        int height = 0;

        bool operator<(const Key& other) const {
            return std::tie(face, code, width, height) <
                   std::tie(other.face, other.code, other.width, other.height);
        }
    };

    // Valid until the next glyph is added.
    struct Entry {
        // How much of each pixel is inked. Rows are kSide apart.
        std::uint8_t* cover = nullptr;
        // Where the ink lies, seen from the pen on the baseline, with y downwards.
        PixelRect ink;
    };

    const Entry* find(const Key& key) const;

    // Makes room for a glyph, which the caller fills. One too large for the sheet gets no ink.
    const Entry& add(const Key& key, const PixelRect& ink);

private:
    std::vector<std::uint8_t> sheet;
    std::map<Key, Entry> entries;
    // The free part of the row of glyphs that is being filled starts at (x, y).
    PixelRect shelf;
};

}  // namespace engine
