// The server's rules, with neither sockets nor a clock: frames and the time come in, and frames go out
// through each session's outlet. This class decides who gets in; `Realm` takes over from there.
#pragma once

#include <deque>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "server/Realm.h"
#include "server/Tokens.h"

namespace RoomService::Server {

class Service {
public:
    Service(const Settings& settings, int masterPort, int gamePort);

    // Whether a connection from `source` may come in; `scarce` when the server runs short of connections.
    // Asked before the connection costs anything, so that one address cannot spend the server's time.
    bool admits(const SourceAddress& source, Time now, bool scarce, int capacity);

    // A session belongs to the caller, who keeps it from `open` to `close`.
    void open(Session& session, Time now);
    // A request is handled at once while its address has budget and nothing of its session waits; else it
    // waits its turn, and is handled by a later `tick`.
    void receive(Session& session, std::string_view body, Time now);
    void close(Session& session, Time now);

    void tick(Time now);
    // What waits unsent counts against the server's memory; `unsent` lasts as long as requests come in.
    void countUnsent(const UnreadOutput& unsent) { site.ledger.countUnsent(unsent); }

private:
    bool charge(Session& session, double cost, Time now) const;
    void perform(Session& session, std::string_view body, const Transport::OperationRequest& request,
                 Time now);
    void wait(Session& session, std::string_view body);
    struct Turns;
    static bool waitsTooMuch(const Session& session, const Turns& turns);
    void serveWaiting(Time now);
    void handle(Session& session, const Request& request);
    void listRegions(const Session& session, const Request& request) const;
    void authenticate(Session& session, const Request& request);
    Claims readClaims(const Session& session, const Request& request) const;
    bool hasSpaceFor(const Session& session) const;
    void endSilentSessions(Time now);
    JString masterAddress(const Session& session) const;

    Site site;
    Tokens tokens;
    std::map<RealmId, Realm> realms;
    std::unordered_set<Session*> sessions;
    std::unordered_map<Session*, Time> authenticationDeadlines;
    std::map<Wire::PeerKey, int> sessionsByPlayer;
    // The sessions that have requests waiting, of each address, in the order of their next turn, and the
    // bytes of all that they wait with.
    struct Turns {
        std::deque<Session*> order;
        std::size_t bytes = 0;
    };
    std::unordered_map<SourceAddress, Turns> waitingTurns;
    Time nextStatistics;
    Time nextSweep;
};

}  // namespace RoomService::Server
