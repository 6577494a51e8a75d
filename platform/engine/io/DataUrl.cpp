#include "engine/io/DataUrl.h"

#include <climits>

#include <fmt/core.h>
#include <openssl/evp.h>

namespace engine {
namespace {

constexpr std::string_view kScheme = "data:";
constexpr std::string_view kMarker = ";base64,";

// Both directions of base64 have this shape; `room` is enough for either.
std::optional<std::string> convert(decltype(&EVP_EncodeBlock) coder, std::string_view input,
                                   std::size_t room) {
    if (room > INT_MAX) return std::nullopt;
    std::string output(room, '\0');
    const int size =
        coder(reinterpret_cast<unsigned char*>(output.data()),
              reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (size < 0) return std::nullopt;
    output.resize(static_cast<std::size_t>(size));
    return output;
}

}  // namespace

bool isDataUrl(std::string_view url) {
    return url.starts_with(kScheme);
}

std::string encodeDataUrl(std::string_view mediaType, std::string_view content) {
    const std::size_t room = (content.size() + 2) / 3 * 4 + 1;
    return fmt::format("{}{}{}{}", kScheme, mediaType, kMarker,
                       convert(EVP_EncodeBlock, content, room).value_or(""));
}

std::optional<std::string> decodeDataUrl(std::string_view url) {
    const std::size_t marker = url.find(kMarker);
    if (!isDataUrl(url) || marker == std::string_view::npos) return std::nullopt;
    const std::string_view text = url.substr(marker + kMarker.size());

    std::optional<std::string> content = convert(EVP_DecodeBlock, text, text.size());
    // The decoder turns each "=" of the padding into a zero byte.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (!content || content->size() <= padding) return std::nullopt;
    content->resize(content->size() - padding);
    return content;
}

}  // namespace engine
