// A line to a server that brings what the server sends at a bounded rate, as a slow device's connection does.
// Clients connect to `address()`; each is joined to the target by a connection of its own from `source`,
// which reads the server's side no faster than the rate and keeps the socket's buffer small, so that the
// server soon finds that it is not read.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "transport/Address.h"

namespace RoomService::Server {

class SlowLine {
public:
    SlowLine(const std::string& target, const char* source, std::size_t bytesPerSecond)
        : target(asio::ip::address_v4::loopback(),
                 static_cast<std::uint16_t>(Transport::Address::parse(target).value().port)),
          source(asio::ip::make_address(source)),
          bytesPerSecond(bytesPerSecond) {
        acceptor.open(asio::ip::tcp::v4());
        acceptor.bind({asio::ip::address_v4::loopback(), 0});
        acceptor.listen();
        accept();
        thread = std::thread([this] { io.run(); });
    }
    ~SlowLine() {
        io.stop();
        thread.join();
    }
    SlowLine(const SlowLine&) = delete;
    SlowLine& operator=(const SlowLine&) = delete;

    std::string address() const { return "127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()); }

private:
    using tcp = asio::ip::tcp;

    class Joint : public std::enable_shared_from_this<Joint> {
    public:
        Joint(tcp::socket client, asio::io_context& io, std::size_t bytesPerSecond)
            : client(std::move(client)), server(io), timer(io), bytesPerSecond(bytesPerSecond) {}

        void start(const tcp::endpoint& target, const asio::ip::address& source) {
            asio::error_code error;
            server.open(tcp::v4(), error);
            server.set_option(tcp::socket::receive_buffer_size(kChunk), error);
            server.bind({source, 0}, error);
            server.connect(target, error);
            if (error) return close();
            carryUp();
            carryDown();
        }

    private:
        static constexpr std::size_t kChunk = 4 << 10;

        void carryUp() {
            client.async_read_some(asio::buffer(up),
                                   [self = shared_from_this()](asio::error_code error, std::size_t count) {
                                       if (error) return self->close();
                                       asio::async_write(self->server, asio::buffer(self->up, count),
                                                         [self](asio::error_code failed, std::size_t) {
                                                             if (failed) return self->close();
                                                             self->carryUp();
                                                         });
                                   });
        }

        // A chunk at a time, and then a pause as long as the chunk takes at the rate.
        void carryDown() {
            server.async_read_some(asio::buffer(down), [self = shared_from_this()](asio::error_code error,
                                                                                   std::size_t count) {
                if (error) return self->close();
                asio::async_write(self->client, asio::buffer(self->down, count),
                                  [self, count](asio::error_code failed, std::size_t) {
                                      if (failed) return self->close();
                                      self->timer.expires_after(std::chrono::microseconds(
                                          count * 1'000'000 / self->bytesPerSecond));
                                      self->timer.async_wait([self](asio::error_code) { self->carryDown(); });
                                  });
            });
        }

        void close() {
            asio::error_code ignored;
            client.close(ignored);
            server.close(ignored);
            timer.cancel();
        }

        tcp::socket client;
        tcp::socket server;
        asio::steady_timer timer;
        const std::size_t bytesPerSecond;
        std::array<char, 16 << 10> up{};
        std::array<char, kChunk> down{};
    };

    void accept() {
        acceptor.async_accept([this](asio::error_code error, tcp::socket client) {
            if (error) return;
            std::make_shared<Joint>(std::move(client), io, bytesPerSecond)->start(target, source);
            accept();
        });
    }

    const tcp::endpoint target;
    const asio::ip::address source;
    const std::size_t bytesPerSecond;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::thread thread;
};

}  // namespace RoomService::Server
