/*
 * Sends prepared bytes by path from one background thread, which handles one connection at a time.
 * The thread accepts, reads until a request is complete, records it, and sends what is stored for
 * its path, or a 404. The answers and the record are shared with the test's thread under one
 * mutex, which is not held while reading or sending.
 */
#include "tests/support/HttpServer.h"

#include <array>
#include <optional>
#include <sstream>
#include <system_error>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

namespace {

std::string response(int status, const std::string& headers, const std::string& body) {
    return fmt::format("HTTP/1.1 {} Answer\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                       body.size(), headers, body);
}

// Nothing while the request is incomplete.
std::optional<HttpServer::Request> parse(const std::string& text) {
    const std::string blankLine = "\r\n\r\n";
    const std::string lengthHeader = "Content-Length:";
    const std::size_t headEnd = text.find(blankLine);
    if (headEnd == std::string::npos) return std::nullopt;

    HttpServer::Request request;
    std::istringstream(text) >> request.method >> request.path;
    request.body = text.substr(headEnd + blankLine.size());
    const std::size_t length = text.find(lengthHeader);
    // Without the header `length` is npos, which is not below headEnd, so the request counts as
    // complete. With a length of 5 and 3 bytes of body so far, more has to come.
    if (length < headEnd && request.body.size() < std::stoul(text.substr(length + lengthHeader.size()))) {
        return std::nullopt;
    }
    return request;
}

std::optional<HttpServer::Request> receive(const FileDescriptor& connection) {
    std::string text;
    std::array<char, 4096> buffer;
    // A request may come in pieces, so all the text so far is parsed again after each read. The
    // end of the connection or an error gives nothing.
    for (ssize_t size = 0; (size = read(connection.get(), buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(size));
        if (auto request = parse(text)) return request;
    }
    return std::nullopt;
}

}  // namespace

HttpServer::HttpServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left 0, so bind picks a free one, and getsockname tells which.
    if (bind(listener.get(), generic, size) != 0 || listen(listener.get(), SOMAXCONN) != 0 ||
        getsockname(listener.get(), generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "listening on loopback");
    }
    port = ntohs(address.sin_port);
    // The socket listens already, so a client can connect as soon as the constructor returns.
    thread = std::thread([this] { serve(); });
}

HttpServer::~HttpServer() {
    shutdown(listener.get(), SHUT_RDWR);  // Makes accept fail.
    thread.join();
}

std::string HttpServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void HttpServer::answer(const std::string& path, const std::string& body, int status,
                        const std::string& headers) {
    answerRaw(path, response(status, headers, body));
}

void HttpServer::answerRaw(const std::string& path, const std::string& bytes) {
    const std::scoped_lock lock(mutex);
    answers[path] = bytes;
}

void HttpServer::staySilent(const std::string& path) {
    answerRaw(path, "");
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    const std::scoped_lock lock(mutex);
    // A copy, so a test can look through it while the thread adds more.
    return received;
}

std::string HttpServer::respondTo(const Request& request) {
    const std::scoped_lock lock(mutex);
    // Recorded before the answer goes out, so a test that has its response also finds the request
    // here, even for an unknown path.
    received.push_back(request);
    const auto found = answers.find(request.path);
    return found == answers.end() ? response(404, "", "") : found->second;
}

void HttpServer::serve() {
    // Holding these keeps them open until serve returns.
    std::vector<FileDescriptor> keptWaiting;
    while (true) {
        FileDescriptor connection(accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!connection.isOpen()) return;
        const auto request = receive(connection);
        if (!request) continue;
        const std::string bytes = respondTo(*request);
        // Without the flag, a client that has already hung up would end the whole test program
        // with SIGPIPE.
        send(connection.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (bytes.empty()) keptWaiting.push_back(std::move(connection));
    }
}
