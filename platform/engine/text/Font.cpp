/*
 * Builds fonts from description files and answers questions about characters from a chain of
 * faces. FontCache::get looks a font up by name and size, and on a miss load reads the
 * description, collects its faces and scales its sizes. Faces are shared between fonts by name and
 * index, and all of them get the cache's one atlas. Within a Font, findFace takes the first face
 * that has a character, so the order of the description's lines decides which face wins.
 */
#include "engine/text/Font.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/Files.h"
#include "engine/Missing.h"
#include "engine/text/Face.h"

namespace engine {
namespace {

constexpr char32_t kStandIn = U'\uFFFD';

// Half the height of a capital, in ems: this centres both capitals and Chinese characters on a line.
constexpr float kHalfCapital = 0.36F;

struct Description {
    std::vector<std::pair<std::string, int>> faces;
    float emSize = 0;
    float lineHeight = 0;
};

// An included file adds its faces where the "fallbacks" line stands, so faces named earlier win.
// It is read with `mayInclude` false, which stops two files that name each other from recursing
// for ever. Its own "size" and "line" entries would overwrite the values read so far.
void readDescription(const std::string& file, Description& description, bool mayInclude = true) {
    std::istringstream lines(files::read(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string keyword;
        std::string name;
        words >> keyword;
        if (keyword == "size") {
            words >> description.emSize;
        } else if (keyword == "line") {
            words >> description.lineHeight;
        } else if (keyword == "face" && words >> name) {
            // The index may be left out: the failed read then leaves 0.
            int index = 0;
            words >> index;
            description.faces.emplace_back(name, index);
        } else if (keyword == "fallbacks" && mayInclude && words >> name) {
            readDescription(name, description, false);
        }
    }
}

// Control characters, joiners, direction marks and variation selectors take no room.
bool isInvisible(char32_t code) {
    return code < U' ' || (code >= 0x7F && code <= 0x9F) || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

}  // namespace

Font::Font(std::vector<std::shared_ptr<Face>> faces, float emSize, float lineHeight)
    : faces(std::move(faces)), emSize(emSize), lineHeight(lineHeight) {}

bool Font::hasGlyph(char32_t code) const {
    return isInvisible(code) || findFace(code) != nullptr;
}

Font::Glyph Font::getGlyph(char32_t code) const {
    // A tab lies below U+0020, so it must become a blank before the next test would drop it.
    if (code == U'\t') code = U' ';
    if (isInvisible(code)) return {};
    if (Face* face = findFace(code)) return {face, code, face->getAdvance(code).value_or(0) * emSize};
    missing::report(missing::Kind::Glyph, fmt::format("U+{:04X}", static_cast<std::uint32_t>(code)));
    return code == kStandIn ? Glyph{} : getGlyph(kStandIn);
}

float Font::measure(std::u32string_view text) const {
    float width = 0;
    for (const char32_t code : text) width += getGlyph(code).advance;
    return width;
}

float Font::getBaseline() const {
    // Half a capital below the middle of the line: a line of 50 and an em of 40 give 25 - 14.4 =
    // 10.6.
    return lineHeight / 2 - emSize * kHalfCapital;
}

Face* Font::findFace(char32_t code) const {
    const auto found =
        std::ranges::find_if(faces, [&](const auto& face) { return face->getAdvance(code).has_value(); });
    return found == faces.end() ? nullptr : found->get();
}

FontCache::FontCache() : atlas(std::make_shared<GlyphAtlas>()) {}

FontCache::~FontCache() = default;

std::shared_ptr<const Font> FontCache::get(const std::string& file, float size) {
    // A failed load leaves this slot null, so the next request for the same font tries again.
    auto& font = fonts[{file, size}];
    if (!font) font = load(std::filesystem::path(file).replace_extension(".fnt"), size);
    return font;
}

std::shared_ptr<const Font> FontCache::load(const std::string& file, float size) {
    Description description;
    readDescription(file, description);

    std::vector<std::shared_ptr<Face>> chain;
    for (const auto& name : description.faces) {
        auto& face = faces[name];
        if (!face) face = std::make_shared<Face>(name.first, name.second, atlas);
        chain.push_back(face);
    }
    // The check on the line height also guards the division below. any_of stops at the first face
    // that opens, so later ones are not asked.
    const bool isUsable = description.emSize > 0 && description.lineHeight > 0 &&
                          std::ranges::any_of(chain, [](const auto& face) { return face->canOpen(); });
    if (!isUsable) {
        missing::report(missing::Kind::File, file);
        return nullptr;
    }
    const float lineHeight = size > 0 ? size : description.lineHeight;
    // The em keeps its ratio to the line: 40 on a line of 50, asked for at 25, becomes 20.
    return std::make_shared<Font>(std::move(chain), description.emSize * lineHeight / description.lineHeight,
                                  lineHeight);
}

}  // namespace engine
