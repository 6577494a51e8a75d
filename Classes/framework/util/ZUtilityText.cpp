#include <utility>

#include <fmt/core.h>

#include "base/Random.h"
#include "framework/util/ZUtility.h"

namespace {

constexpr std::size_t kDigitsPerGroup = 3;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Unlike the C library's conversions, this does not depend on the locale.
std::string changeCase(std::string text, char fromA, char toA) {
    for (char& byte : text) {
        if (byte >= fromA && byte <= fromA + ('z' - 'a')) byte = static_cast<char>(byte - fromA + toA);
    }
    return text;
}

}  // namespace

std::string ZUtility::toString(float value) {
    return fmt::format("{:g}", static_cast<double>(value));
}

std::string ZUtility::standardizeNumber(std::int64_t value) {
    std::string text = toString(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + kDigitsPerGroup;) {
        end -= kDigitsPerGroup;
        text.insert(end, 1, '.');
    }
    return text;
}

std::string ZUtility::formatCoins(std::int64_t amount) {
    return "$" + standardizeNumber(amount);
}

std::string ZUtility::standardizeString(std::string text, int maxBytes, bool dots) {
    auto length = static_cast<std::size_t>(maxBytes);
    if (maxBytes < 0 || text.size() <= length) return text;
    while (length > 0 && continuesCharacter(text[length])) --length;
    text.resize(length);
    if (dots) text += "..";
    return text;
}

std::string ZUtility::replaceString(std::string text, std::string_view search, std::string_view replacement) {
    if (const auto at = text.find(search); at != std::string::npos)
        text.replace(at, search.size(), replacement);
    return text;
}

std::string ZUtility::toLowerString(std::string text) {
    return changeCase(std::move(text), 'A', 'a');
}

std::string ZUtility::toUpperString(std::string text) {
    return changeCase(std::move(text), 'a', 'A');
}

std::vector<std::string> ZUtility::split(const char* text, const char* separator) {
    std::vector<std::string> pieces(1);
    for (; text && *text; ++text) {
        if (*text == *separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += *text;
        }
    }
    return pieces;
}

int ZUtility::randomInt(int low, int high) {
    return chance::between(low, high);
}
