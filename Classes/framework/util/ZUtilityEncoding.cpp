#include <algorithm>

#include <openssl/evp.h>
#include <zlib.h>

#include "framework/util/ZUtility.h"

namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupCharacters = 4;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Swaps every other character of the first half with its mirror image; done twice, it changes nothing.
std::string scramble(std::string text) {
    for (std::size_t i = 0; i < text.size() / 2; i += 2) std::swap(text[i], text[text.size() - 1 - i]);
    return text;
}

}  // namespace

std::uint32_t ZUtility::encodeCRC(std::string_view text) {
    return static_cast<std::uint32_t>(crc32_z(0, bytesOf(text), text.size()));
}

std::string ZUtility::base64_encode(std::string_view bytes) {
    // One group more than the whole ones, and the terminator that OpenSSL writes.
    std::string text((bytes.size() / kGroupBytes + 1) * kGroupCharacters + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string ZUtility::base64_decode(std::string_view text) {
    std::string groups(text.substr(0, text.find_first_not_of(kBase64Alphabet)));
    const std::size_t length = groups.size() * kGroupBytes / kGroupCharacters;

    // OpenSSL decodes whole groups only, so the last one is filled up with zero bits.
    while (groups.size() % kGroupCharacters != 0) groups += kBase64Alphabet.front();
    std::string bytes(groups.size(), '\0');
    EVP_DecodeBlock(bufferOf(bytes), bytesOf(groups), static_cast<int>(groups.size()));
    bytes.resize(length);
    return bytes;
}

std::string ZUtility::my_encode(std::string_view bytes) {
    return scramble(base64_encode(bytes));
}

std::string ZUtility::my_decode(std::string_view text) {
    return base64_decode(scramble(std::string(text)));
}
