// HTTP in the background. Only http and https are spoken, redirects included; certificates are verified.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// A transfer that goes beyond either limit fails.
struct TransferLimits {
    std::size_t bytes = std::size_t{2} << 20;
    std::chrono::milliseconds time = std::chrono::seconds(30);
};

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;  // Posted as a form. A post follows no redirect: it may hold credentials.
    std::string tag;   // Comes back in the response.
    TransferLimits limits;
};

struct HttpResponse {
    bool succeeded = false;  // The whole answer came, with a status of 200 to 299.
    int status = 0;          // 0 when no server answered.
    std::string body;
    std::string error;  // Why it did not succeed; never holds the address.
    std::string tag;
};

namespace http {

// Calls `done` exactly once, in a later frame, on the main thread.
void send(HttpRequest request, std::function<void(const HttpResponse&)> done);

// `text` made safe as one value of a form body.
std::string formEncode(std::string_view text);

// Abandons the running transfers, unreported, and ends the worker. A later send starts it again.
void shutdown();

}  // namespace http
}  // namespace engine
