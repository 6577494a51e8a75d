// Members of the default lobby of a real server, read on a thread of their own: some that read all that they
// are sent, and a household of slow ones on 127.0.0.1, each behind a slow line of its own. It tells what they
// were sent, who was cut off, and whether they all hold the same list of rooms.
#pragma once

#include <algorithm>
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "tests/server/RoomListView.h"
#include "tests/server/SlowLine.h"
#include "tests/server/Visitor.h"

namespace RoomService::Server {

class LobbyAudience {
public:
    struct Members {
        int fast = 0;  // From 127.0.0.10 on, a few to an address.
        int slow = 0;  // Of the household.
        std::size_t slowBytesPerSecond = 100 << 10;
    };

    // Returns once all are in the lobby; false from `isSeated` if one did not get there.
    LobbyAudience(const std::string& nameServer, const Members& members) {
        for (int i = 0; i < members.fast + members.slow; ++i) {
            const bool isSlow = i >= members.fast;
            const std::string fastAddress = fmt::format("127.0.0.{}", 10 + i / kFastToAnAddress);
            Member& member = all.emplace_back(isSlow ? kHonestAddress : fastAddress.c_str());
            if (member.visitor.logIn(nameServer) != ErrorCode::Ok) return;
            if (isSlow) {
                if (!line)
                    line = std::make_unique<SlowLine>(member.visitor.master, kHonestAddress,
                                                      members.slowBytesPerSecond);
                if (member.visitor.goTo(line->address()) != 0) return;
            }
            if (member.visitor.ask(OperationCode::JoinLobby).returnCode != ErrorCode::Ok) return;
            member.isSlow = isSlow;
        }
        seated = true;
        thread = std::thread([this] { read(); });
    }
    ~LobbyAudience() {
        stopped = true;
        if (thread.joinable()) thread.join();
    }
    LobbyAudience(const LobbyAudience&) = delete;
    LobbyAudience& operator=(const LobbyAudience&) = delete;

    bool isSeated() const { return seated; }
    int cutOff() const { return lost; }

    // Whether every member holds the list of the first, with `rooms` rooms in it.
    bool agree(std::size_t rooms) const {
        const std::lock_guard lock(guard);
        return all.front().view.rooms.size() == rooms && std::ranges::all_of(all, [&](const Member& member) {
                   return member.view.rooms == all.front().view.rooms;
               });
    }

    // What the first member and the last, who is of the household if any is, have read.
    std::pair<std::int64_t, std::int64_t> bytesToTheFirstAndTheLast() const {
        const std::lock_guard lock(guard);
        return {all.front().visitor.peer.getBytesIn(), all.back().visitor.peer.getBytesIn()};
    }

    // How many listings of rooms the first member and the last have heard.
    std::pair<int, int> listingsHeardByTheFirstAndTheLast() const {
        const std::lock_guard lock(guard);
        const auto heard = [](const Member& member) {
            return std::accumulate(member.view.changes.begin(), member.view.changes.end(), 0,
                                   [](int sum, const auto& room) { return sum + room.second; });
        };
        return {heard(all.front()), heard(all.back())};
    }

private:
    static constexpr int kFastToAnAddress = 25;

    struct Member {
        explicit Member(const char* address) : visitor(address) {}

        Visitor visitor;
        RoomListView view;
        bool isSlow = false;
        bool isLost = false;
    };

    void read() {
        while (!stopped) {
            {
                const std::lock_guard lock(guard);
                for (Member& member : all) take(member);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void take(Member& member) {
        member.visitor.peer.service();
        member.view.take(member.visitor.events);
        member.visitor.events.clear();
        member.visitor.responses.clear();
        member.visitor.pings.clear();
        if (!member.isLost && member.visitor.peer.getPeerState() == Transport::PeerState::Disconnected) {
            member.isLost = true;
            ++lost;
        }
    }

    std::unique_ptr<SlowLine> line;
    std::list<Member> all;
    mutable std::mutex guard;
    std::atomic<int> lost = 0;
    std::atomic<bool> stopped = false;
    bool seated = false;
    std::thread thread;
};

}  // namespace RoomService::Server
