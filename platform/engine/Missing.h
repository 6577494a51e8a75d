// The record of everything that was asked for and not found. Any thread may call these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::missing {

// A file that cannot be decoded counts as missing. A glyph is named like "U+1F600".
enum class Kind { File, Glyph, Text };

// Records the name and logs it, the first time only.
void report(Kind kind, std::string_view name);

// Every name recorded so far, oldest first.
std::vector<std::string> all();

void clear();

}  // namespace engine::missing
