// Cuts a text into lines.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Font;

// Lines end at line breaks and, unless `maxWidth` is 0, before they grow wider than that. The blanks
// at which a line wraps belong to neither line. The lines are views into `text`.
std::vector<std::u32string_view> breakLines(std::u32string_view text, const Font& font, float maxWidth);

}  // namespace engine
