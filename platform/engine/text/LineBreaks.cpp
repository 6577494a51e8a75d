/*
 * Splits a text at its line breaks, then wraps each paragraph by repeatedly cutting off the
 * longest first line that fits, using the font's advances. Nothing is copied.
 */
#include "engine/text/LineBreaks.h"

#include "engine/text/Font.h"

namespace engine {
namespace {

using Text = std::u32string_view;
constexpr auto kNone = Text::npos;

constexpr Text kNeverFirst = U"，。、；：？！）》」』】”’…％,.;:?!)%";
constexpr Text kNeverLast = U"（《「『【“‘($";

// Chinese and Japanese, with their punctuation. Korean is written with blanks and wraps at them.
bool wrapsAnywhere(char32_t code) {
    return (code >= 0x2E80 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) ||
           (code >= 0x20000 && code <= 0x3FFFF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // These bans come first, so they also hold next to characters that otherwise wrap anywhere.
    if (after == U' ' || kNeverFirst.find(after) != kNone || kNeverLast.find(before) != kNone) return false;
    return before == U' ' || wrapsAnywhere(before) || wrapsAnywhere(after);
}

// How many characters go on the first line; at least one.
std::size_t firstLineLength(Text text, const Font& font, float maxWidth) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += font.getGlyph(text[i]).advance;
        // Blanks may overhang, since wrap trims them. With advances of 10 and a limit of 35, "ab
        // cd" overflows at "c" and breaks after the blank, at 3. Without a break so far, the word
        // itself is cut at `i`.
        if (width > maxWidth && i > 0 && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

void wrap(Text paragraph, const Font& font, float maxWidth, std::vector<Text>& lines) {
    // The body runs once even for an empty paragraph, so blank lines are kept.
    do {
        const Text line = paragraph.substr(0, firstLineLength(paragraph, font, maxWidth));
        paragraph.remove_prefix(line.size());
        // For a line of blanks only, npos + 1 wraps to 0 and the line is empty.
        lines.push_back(line.substr(0, line.find_last_not_of(U' ') + 1));
    } while (!paragraph.empty());
}

}  // namespace

std::vector<Text> breakLines(Text text, const Font& font, float maxWidth) {
    std::vector<Text> lines;
    // "<=" gives a text that ends in a line break an empty last line.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const Text paragraph = text.substr(start, text.find(U'\n', start) - start);
        if (maxWidth > 0) {
            wrap(paragraph, font, maxWidth, lines);
        } else {
            lines.push_back(paragraph);
        }
        start += paragraph.size() + 1;
    }
    return lines;
}

}  // namespace engine
