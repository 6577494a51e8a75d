/*
 * Packs claims into a token and unpacks them again without storing what was issued. `issue` and
 * `verify` both rely on `signature`, an HMAC-SHA256 over the peer's key and the fields, under a
 * secret drawn at construction.
 */
#include "server/Tokens.h"

#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "transport/Crypto.h"

namespace RoomService::Server {
namespace {

// A token is its fields in hex, each closed by this, and then the signature of all that.
constexpr char kEndOfField = '.';

// Cuts off the first field with its dot, which must be there: "61.62." gives "a" and leaves "62.".
std::string takeField(std::string_view& fields) {
    const std::string_view hex = fields.substr(0, fields.find(kEndOfField));
    fields.remove_prefix(hex.size() + 1);
    return Transport::fromHex(hex).value_or("");
}

}  // namespace

Tokens::Tokens() : secret(Transport::randomKey()) {}

std::string Tokens::issue(const Claims& claims, const Wire::PeerKey& key) const {
    std::string fields;
    for (const std::string& field :
         {claims.realm.appId, claims.realm.version, claims.realm.region, claims.userId}) {
        fields += Transport::toHex(field) + kEndOfField;
    }
    return fields + signature(fields, key);
}

std::optional<Claims> Tokens::verify(std::string_view token, const Wire::PeerKey& key) const {
    // Without a dot, `npos + 1` wraps to 0, so the fields are empty and the whole token counts as
    // signature.
    std::string_view fields = token.substr(0, token.rfind(kEndOfField) + 1);
    const std::string_view given = token.substr(fields.size());
    const std::string expected = signature(fields, key);
    // The sizes must match first, because CRYPTO_memcmp reads that many bytes from both; its time
    // doesn't depend on where they differ.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), given.size()) != 0) {
        return std::nullopt;
    }
    // Braces evaluate left to right, so the fields come off in the order `issue` wrote them.
    return Claims{{takeField(fields), takeField(fields), takeField(fields)}, takeField(fields)};
}

std::string Tokens::signature(std::string_view text, const Wire::PeerKey& key) const {
    std::vector<Common::Byte> signedBytes(key.begin(), key.end());
    signedBytes.insert(signedBytes.end(), text.begin(), text.end());
    std::array<Common::Byte, SHA256_DIGEST_LENGTH> digest{};
    if (HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), signedBytes.data(),
             signedBytes.size(), digest.data(), nullptr) == nullptr) {
        throw std::runtime_error("cannot sign a token");
    }
    return Transport::toHex(digest);
}

}  // namespace RoomService::Server
