// What the clients of each source address have been sent and have not read yet, all their connections
// together. A link bounds what one connection is owed; this bounds an address's share, so that many
// connections that read slowly cannot together take the memory that other addresses need. A frame that
// many are sent alike is held once, so it counts once for an address while any of its connections holds it.
#pragma once

#include <cstddef>
#include <string>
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
        std::size_t bytes = 0;        // Of its own.
        std::size_t sharedBytes = 0;  // Of the shared frames that it holds, each as often as it holds it.
        std::unordered_map<const std::string*, int> shared;
        Time behindSince;  // When it last had nothing queued.
    };

    explicit UnreadOutput(std::size_t boundPerAddress) : bound(boundPerAddress) {}
    UnreadOutput(const UnreadOutput&) = delete;
    UnreadOutput& operator=(const UnreadOutput&) = delete;

    void join(const SourceAddress& source, Backlog& backlog);
    // Of no effect on a backlog that was cut off.
    void leave(Backlog& backlog);
    // What the backlog holds of its own.
    void update(Backlog& backlog, std::size_t bytes, Time now);
    // A frame shared with other connections, held by the backlog once more (`held`) or once less.
    void share(Backlog& backlog, const std::string& frame, bool held, Time now);
    // What all addresses are owed (a frame sent alike counted once for each), and what one is.
    std::size_t owed() const { return owedInAll; }
    std::size_t owedTo(const SourceAddress& source) const;
    // After `grown` has grown: cuts off the connections of its address that are furthest behind, until the
    // address is owed no more than the bound.
    void enforce(const Backlog& grown, Time now);

private:
    struct Share {
        SourceAddress source;
        std::size_t bytes = 0;
        std::unordered_set<Backlog*> backlogs;
        struct Held {
            int times = 0;
            std::size_t bytes = 0;
        };
        // How many times the address's backlogs hold each shared frame.
        std::unordered_map<const std::string*, Held> frames;
    };

    void holdShared(Share& share, const std::string& frame);
    void releaseShared(Share& share, const std::string* frame, int times);
    void remove(Backlog& backlog);
    void forgetIfEmpty(const Share& share);

    const std::size_t bound;
    std::size_t owedInAll = 0;
    std::unordered_map<SourceAddress, Share> shares;
};

}  // namespace RoomService::Server
