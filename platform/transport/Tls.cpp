/*
 * Sets up OpenSSL for both ends of a connection and decides how a client checks the server's
 * certificate. A client with a fingerprint compares just that; one without checks the chain
 * against the system's certificates and the host's name. Both kinds of context come from the same
 * factory.
 */
#include "transport/Tls.h"

#include <array>
#include <stdexcept>

#include <openssl/x509v3.h>

#include "base/Immortal.h"
#include "transport/Crypto.h"

namespace RoomService::Tls {
namespace {

// Where a connection keeps, and owns, the fingerprint that it insists on.
int fingerprintSlot() {
    // The slot number is taken once for the process. The callback frees the stored text together
    // with its connection.
    static const int slot = SSL_get_ex_new_index(
        0, nullptr, nullptr, nullptr,
        [](void*, void* text, CRYPTO_EX_DATA*, int, long, void*) { OPENSSL_free(text); });
    return slot;
}

// Replaces the library's own verification for this context, so chain, dates and host name play no
// part: the fingerprint alone decides.
int checkFingerprint(X509_STORE_CTX* store, void*) {
    const auto* connection =
        static_cast<const SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    const auto* wanted = static_cast<const char*>(SSL_get_ex_data(connection, fingerprintSlot()));
    const bool matches = wanted != nullptr && fingerprintOf(X509_STORE_CTX_get0_cert(store)) == wanted;
    if (!matches) X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_REJECTED);
    return matches ? 1 : 0;
}

SSL_CTX* fingerprintContext() {
    static Immortal<Context> context([] {
        Context made = makeContext();
        SSL_CTX_set_cert_verify_callback(made.get(), checkFingerprint, nullptr);
        return made;
    }());
    return context->get();
}

// Apart from the other, because reading the system's certificates takes longer than a frame.
SSL_CTX* systemContext() {
    static Immortal<Context> context([] {
        Context made = makeContext();
        SSL_CTX_set_default_verify_paths(made.get());
        return made;
    }());
    return context->get();
}

// False when the name cannot be checked, which must not pass for no check being needed.
bool expectHost(SSL* connection, const std::string& host) {
    // An address is tried first, because it is matched against the certificate's address entries
    // and is not sent as a server name.
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(connection), host.c_str()) == 1) return true;
    return !host.empty() && SSL_set_tlsext_host_name(connection, host.c_str()) == 1 &&
           SSL_set1_host(connection, host.c_str()) == 1;
}

}  // namespace

Context makeContext() {
    Context context(SSL_CTX_new(TLS_method()));
    if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_3_VERSION) != 1) {
        throw std::runtime_error("TLS 1.3 is not available");
    }
    // Released buffers are what keeps an idle connection small.
    SSL_CTX_set_mode(context.get(), SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE |
                                        SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // Lets one read from the socket take in more than the current record.
    SSL_CTX_set_read_ahead(context.get(), 1);
    // With neither tickets nor a session cache there is no resumption, so a handshake presents the
    // certificate anew.
    SSL_CTX_set_num_tickets(context.get(), 0);
    SSL_CTX_set_session_cache_mode(context.get(), SSL_SESS_CACHE_OFF);
    return context;
}

std::string fingerprintOf(const X509* certificate) {
    std::array<Common::Byte, SHA256_DIGEST_LENGTH> digest{};
    if (certificate == nullptr || X509_digest(certificate, EVP_sha256(), digest.data(), nullptr) != 1)
        return {};
    return Transport::toHex(digest);
}

Connection connectTo(const Expectation& server) {
    // A fingerprint takes precedence, on loopback too. Without one, a loopback server is left at
    // the default mode, in which the handshake goes on whatever the certificate check says.
    const bool isPinned = !server.fingerprint.empty();
    const bool needsSystem = !isPinned && !server.isLoopback;
    Connection connection(SSL_new(needsSystem ? systemContext() : fingerprintContext()));
    if (!connection || (needsSystem && !expectHost(connection.get(), server.host))) return nullptr;
    // The copy belongs to the slot, so the caller's expectation may go before the handshake runs.
    if (isPinned)
        SSL_set_ex_data(connection.get(), fingerprintSlot(), OPENSSL_strdup(server.fingerprint.c_str()));
    if (isPinned || needsSystem) SSL_set_verify(connection.get(), SSL_VERIFY_PEER, nullptr);
    SSL_set_connect_state(connection.get());
    return connection;
}

Connection acceptWith(SSL_CTX* context) {
    Connection connection(SSL_new(context));
    if (connection) SSL_set_accept_state(connection.get());
    return connection;
}

}  // namespace RoomService::Tls
