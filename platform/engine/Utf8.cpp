/*
 * Converts between UTF-8 and code points one character at a time; a malformed byte costs one
 * replacement character and decoding carries on at the next byte.
 */
#include "engine/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
// The smallest code point that needs 2, 3 and 4 bytes.
constexpr std::array<char32_t, 3> kSmallest{0x80, 0x800, 0x10000};

// Takes one well-formed character off the front of `text`.
std::optional<char32_t> take(std::string_view& text) {
    // Reads the front byte, so `text` must not be empty. A failed call leaves `text` as it was.
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1 : std::countl_one(lead);
    char32_t code = lead;
    if (lead >= 0x80) {
        if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
        // The lead byte 0xE2 has three leading ones, so the length is 3 and the mask 0x0F leaves 2
        // as the top bits.
        code &= 0x7FU >> length;
        for (const char byte : text.substr(1, length - 1)) {
            if ((byte & 0xC0) != 0x80) return std::nullopt;
            code = code << 6 | (byte & 0x3F);
        }
        const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
        // Overlong forms are refused here: 0xC0 0x80 would give 0, below the 0x80 that two bytes
        // require.
        if (code < kSmallest[length - 2] || code > kLastCodePoint || isSurrogate) return std::nullopt;
    }
    text.remove_prefix(length);
    return code;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const auto code = take(text);
        if (!code) text.remove_prefix(1);
        codes += code.value_or(kReplacement);
    }
    return codes;
}

std::string encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        int following = 0;
        for (const char32_t smallest : kSmallest) following += code >= smallest ? 1 : 0;
        // U+20AC passes two thresholds, so two bytes follow. 0xFF80 >> 2 ends in 0xE0, and the
        // cast drops the higher bits; with the top bits 2 the lead byte is 0xE2.
        const unsigned marker = following == 0 ? 0 : 0xFF80U >> following;
        bytes += static_cast<char>(marker | code >> (6 * following));
        while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
    }
    return bytes;
}

}  // namespace engine::utf8
