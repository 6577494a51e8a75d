// Connections that come and go at a steady rate, as from players who open the game and close it again: each
// is a TLS handshake and a question to the name server, after which it stays for up to two seconds, so that
// the number of connections rises and falls. It runs on a thread of its own, so that its handshakes hold
// up none of the players' events and so none of the times measured.
#pragma once

#include <atomic>
#include <list>
#include <random>
#include <thread>

#include <asio/steady_timer.hpp>

#include "bench/load/Player.h"

namespace load {

class Churner {
public:
    // The connections come from `source`, unless that is the unspecified address.
    Churner(const Target& target, const asio::ip::address& source, int perSecond);
    Churner(const Churner&) = delete;
    Churner& operator=(const Churner&) = delete;
    ~Churner();

    void start();
    std::size_t answered() const { return answers; }

private:
    class Visit;

    void awaitNext();

    asio::io_context io{1};
    const Target& target;
    const asio::ip::address source;
    const Clock::duration spacing;
    asio::steady_timer timer;
    std::list<Visit> visits;
    std::mt19937 random{std::random_device()()};
    std::atomic<std::size_t> answers = 0;
    std::thread thread;
};

}  // namespace load
