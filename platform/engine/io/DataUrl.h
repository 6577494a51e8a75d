// A `data:` address carries a small file inside itself, in base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool isDataUrl(std::string_view url);
std::string encodeDataUrl(std::string_view mediaType, std::string_view content);
// Nothing unless `url` is such an address with valid base64 in it.
std::optional<std::string> decodeDataUrl(std::string_view url);

}  // namespace engine
