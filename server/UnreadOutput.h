// What the clients of each source address have been sent and have not read yet, all their connections
// together. A link bounds what one connection is owed; this bounds an address's share, so that many
// connections that read slowly cannot together take the memory that other addresses need.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <unordered_set>

#include "server/AddressLedger.h"

namespace RoomService::Server {

class UnreadOutput {
    struct Share;

public:
    // One connection's output, queued and not yet taken by its client.
    class Backlog {
    public:
        virtual ~Backlog() = default;
        // Ends the connection and lets go of its output at once, without a call back to this.
        virtual void cutOff() = 0;

    private:
        friend class UnreadOutput;
        Share* share = nullptr;
        std::size_t bytes = 0;
        Time behindSince;  // When it last had nothing queued.
    };

    explicit UnreadOutput(std::size_t boundPerAddress) : bound(boundPerAddress) {}
    UnreadOutput(const UnreadOutput&) = delete;
    UnreadOutput& operator=(const UnreadOutput&) = delete;

    void join(const SourceAddress& source, Backlog& backlog);
    // Of no effect on a backlog that was cut off.
    void leave(Backlog& backlog);
    void update(Backlog& backlog, std::size_t bytes, Time now);
    // After `grown` has grown: cuts off the connections of its address that are furthest behind, until the
    // address is owed no more than the bound.
    void enforce(const Backlog& grown, Time now);

private:
    struct Share {
        SourceAddress source;
        std::size_t bytes = 0;
        std::unordered_set<Backlog*> backlogs;
    };

    void remove(Backlog& backlog);
    void forgetIfEmpty(const Share& share);

    const std::size_t bound;
    std::unordered_map<SourceAddress, Share> shares;
};

}  // namespace RoomService::Server
