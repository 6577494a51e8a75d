// Conversion between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

// Each malformed byte becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

}  // namespace engine::utf8
