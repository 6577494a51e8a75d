// TLS 1.3 as both ends use it, and the rule by which a client trusts a server.
#pragma once

#include <memory>
#include <string>

#include <openssl/ssl.h>

namespace RoomService::Tls {

template <auto Free>
struct FreeWith {
    template <typename T>
    void operator()(T* object) const {
        Free(object);
    }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;
using Context = Owned<SSL_CTX, SSL_CTX_free>;
using Connection = Owned<SSL, SSL_free>;

// Throws std::runtime_error when the library cannot make one.
Context makeContext();

std::string fingerprintOf(const X509* certificate);

// What a client knows of the server that it is about to meet.
struct Expectation {
    std::string host;
    bool isLoopback = false;
    std::string fingerprint{};
};

// A client's end, whose handshake fails unless the server's certificate meets the expectation.
Connection connectTo(const Expectation& server);
Connection acceptWith(SSL_CTX* context);

}  // namespace RoomService::Tls
