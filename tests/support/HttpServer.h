// A real HTTP server on loopback that answers as a test tells it to, however badly.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/FileDescriptor.h"

class HttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };

    HttpServer();
    ~HttpServer();

    std::string url(const std::string& path) const;

    // A path that has been given no answer is a 404. Each of `headers` ends in "\r\n".
    void answer(const std::string& path, const std::string& body, int status = 200,
                const std::string& headers = "");
    // Sends exactly these bytes and closes the connection.
    void answerRaw(const std::string& path, const std::string& bytes);
    // Takes the request, keeps the connection open and says nothing.
    void staySilent(const std::string& path);

    std::vector<Request> requests() const;

private:
    void serve();
    std::string respondTo(const Request& request);

    FileDescriptor listener;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::string, std::string> answers;
    std::vector<Request> received;
    std::thread thread;
};
