/*
 * Packs glyphs into the sheet in rows, left to right, each row as high as its tallest glyph, and
 * remembers by key where each one lies.
 */
#include "engine/text/GlyphAtlas.h"

namespace engine {

const GlyphAtlas::Entry* GlyphAtlas::find(const Key& key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

const GlyphAtlas::Entry& GlyphAtlas::add(const Key& key, const PixelRect& ink) {
    if (ink.isEmpty() || ink.width > kSide || ink.height > kSide) return entries[key];
    // Only the first call allocates. Later ones change nothing, so the cover pointers in the
    // entries stay good.
    sheet.resize(kSide * kSide);
    // With x at 1000, a glyph 30 wide would end at 1030, past 1024, so it starts a new row below
    // the tallest glyph of this one.
    if (shelf.x + ink.width > kSide) shelf = {0, shelf.y + shelf.height, 0, 0};
    if (shelf.y + ink.height > kSide) {
        // The space is about to be reused, so every older entry has to go with it.
        entries.clear();
        shelf = {};
    }
    const Entry& entry = entries[key] = {&sheet[shelf.y * kSide + shelf.x], ink};
    shelf.x += ink.width;
    shelf.height = std::max(shelf.height, ink.height);
    return entry;
}

}  // namespace engine
