// A text laid out in lines, in white.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/Artwork.h"
#include "engine/text/Alignment.h"
#include "engine/text/Font.h"

namespace engine {

class TextArtwork : public Artwork {
public:
    TextArtwork(std::string_view text, std::shared_ptr<const Font> font, TextAlign alignment, float maxWidth);

    Size getTextSize() const { return textSize; }
    int getLineCount() const { return lineCount; }

    // What the artwork spans: the text, and a margin for accents and overhangs.
    Rect getBounds() const;

    Bitmap rasterise(int width, int height) const override;

private:
    struct PlacedGlyph {
        Font::Glyph glyph;
        Vec2 pen;
    };

    std::shared_ptr<const Font> font;
    std::vector<PlacedGlyph> glyphs;
    Size textSize;
    int lineCount = 0;
};

}  // namespace engine
