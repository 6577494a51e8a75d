/*
 * Lays a text out once, in the constructor, and can then draw it at any pixel size. The
 * constructor breaks the text into lines, measures them and stores each visible glyph with its pen
 * position, in design units with y upwards. rasterise scales these positions to the bitmap,
 * fetches each glyph from its face at the matching em and lets inkGlyph add its coverage.
 */
#include "engine/text/TextArtwork.h"

#include "engine/Utf8.h"
#include "engine/graphics/Pixel.h"
#include "engine/text/Face.h"
#include "engine/text/LineBreaks.h"

namespace engine {
namespace {

constexpr float kMarginInEms = 0.15F;

float shareOfSlack(TextAlign alignment) {
    switch (alignment) {
        case TextAlign::Left: return 0;
        case TextAlign::Center: return 0.5F;
        case TextAlign::Right: return 1;
    }
    return 0;
}

// The baseline sits on a whole pixel, for sharpness; along it the glyph is placed to a fraction of one,
// for even spacing.
void inkGlyph(Bitmap& bitmap, const GlyphAtlas::Entry& glyph, Vec2 pen) {
    constexpr std::uint32_t kEveryChannel = 0x01010101;
    const int left = static_cast<int>(std::floor(pen.x)) + glyph.ink.x;
    const int top = static_cast<int>(std::lround(pen.y)) + glyph.ink.y;
    // A pen at x = 10.25 leaves three quarters of the ink in each column and moves a quarter to
    // the next one.
    const std::uint32_t shift = pixel::weightOf(pen.x - std::floor(pen.x));
    // The extra column takes the ink that the shift pushes past the right edge. The intersection
    // keeps the loops inside the bitmap.
    const PixelRect area =
        PixelRect{left, top, glyph.ink.width + 1, glyph.ink.height}.intersection(bitmap.area());
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::uint8_t* row = glyph.cover + (y - top) * GlyphAtlas::kSide;
        for (int x = area.x; x < area.x + area.width; ++x) {
            const int column = x - left;
            const std::uint32_t own = column < glyph.ink.width ? row[column] : 0;
            const std::uint32_t previous = column > 0 ? row[column - 1] : 0;
            const std::uint32_t cover = (own * (pixel::kWhole - shift) + previous * shift) / pixel::kWhole;
            std::uint32_t& target = bitmap.at(x, y);
            // Overlapping glyphs add up, capped at opaque. The multiplication copies the coverage
            // into all four bytes, so 0x80 becomes 0x80808080, which is white with premultiplied
            // alpha.
            target = std::min<std::uint32_t>(pixel::alpha(target) + cover, kOpaque) * kEveryChannel;
        }
    }
}

}  // namespace

TextArtwork::TextArtwork(std::string_view text, std::shared_ptr<const Font> textFont, TextAlign alignment,
                         float maxWidth)
    : font(std::move(textFont)) {
    // The lines are views into `codes`, so it has to outlive both loops below.
    const std::u32string codes = utf8::decode(text);
    const auto lines = breakLines(codes, *font, maxWidth);
    lineCount = static_cast<int>(lines.size());
    textSize.height = lineCount * font->getLineHeight();
    for (const auto line : lines) textSize.width = std::max(textSize.width, font->measure(line));

    // Starts one line too high, because each line first moves down. Two lines of 50 with a
    // baseline of 10.6 start at 110.6 and sit at 60.6 and 10.6.
    Vec2 pen{0, textSize.height + font->getBaseline()};
    for (const auto line : lines) {
        pen = {(textSize.width - font->measure(line)) * shareOfSlack(alignment),
               pen.y - font->getLineHeight()};
        for (const char32_t code : line) {
            const Font::Glyph glyph = font->getGlyph(code);
            // The stored face is a bare pointer. The `font` member keeps the face alive.
            if (glyph.face != nullptr && glyph.code != U' ') glyphs.push_back({glyph, pen});
            pen.x += glyph.advance;
        }
    }
}

Rect TextArtwork::getBounds() const {
    return Rect::of(textSize).grown(font->getEmSize() * kMarginInEms);
}

Bitmap TextArtwork::rasterise(int width, int height) const {
    Bitmap bitmap(width, height);
    const Rect bounds = getBounds();
    const Vec2 scale{width / bounds.width, height / bounds.height};

    // Rounding to pixels distorts each label a little in its own way. Ignoring that lets them share glyphs.
    const bool isUniform = std::abs(scale.x - scale.y) <= 1 / bounds.width + 1 / bounds.height;
    // The longer side suffers less from rounding. For bounds of 200 by 50 the tolerance is 0.025,
    // so scales of 1 and 1.02 both use 1 for the em.
    const float uniform = bounds.width > bounds.height ? scale.x : scale.y;
    const Size em{font->getEmSize() * (isUniform ? uniform : scale.x),
                  font->getEmSize() * (isUniform ? uniform : scale.y)};
    for (const auto& [glyph, pen] : glyphs) {
        // The entry is used at once, because fetching the next glyph may invalidate it. The y axis
        // flips here, as bitmap rows count downwards from the top.
        inkGlyph(bitmap, glyph.face->getGlyph(glyph.code, em),
                 {(pen.x - bounds.x) * scale.x, (bounds.maxY() - pen.y) * scale.y});
    }
    return bitmap;
}

}  // namespace engine
