#include "server/Service.h"

#include <algorithm>
#include <array>

#include "transport/Address.h"
#include "transport/Crypto.h"

namespace RoomService::Server {
namespace {

using Transport::OperationRequest;
using Transport::OperationResponse;

constexpr std::array<const char*, 2> kRegions{"us", "asia"};
// A hop overlaps two connections, and dead ones linger until they are noticed.
constexpr int kMaxSessionsPerPlayer = 8;
constexpr Byte kForwardToWebHooks = 1;
constexpr Byte kNoCustomAuthentication = 255;
constexpr std::size_t kMadeUpUserIdLength = 32;
// Beyond these a session's connection is no longer read until its requests have been handled, so that what
// waits is bounded and a flood is held up in the network.
constexpr std::size_t kMostWaitingRequests = 32;
constexpr std::size_t kMostWaitingBytes = 64 << 10;
// And beyond this for all the sessions of its address together, as many as 64 sessions that each fill their
// own bound.
constexpr std::size_t kMostWaitingBytesOfAnAddress = 4 << 20;

double costOfFrame(std::string_view body) {
    return 1 + static_cast<double>(body.size()) / CostMeter::kBytesPerCredit;
}

// Whichever operation carries them, since going on without would be a false success.
void refuseWhatIsNotOffered(const Request& request) {
    const auto refuseIf = [](bool asked, const char* reason) {
        require(!asked, ErrorCode::NotOffered, reason);
    };
    refuseIf(request.message.code == OperationCode::WebRpc ||
                 (request.optional<Byte>(ParameterCode::WebFlags) & kForwardToWebHooks) != 0,
             "web calls are not offered");
    refuseIf(request.optional<Byte>(ParameterCode::EventCaching) != 0 ||
                 request.optional<int>(ParameterCode::CacheSlice) != 0,
             "event caching is not offered");
    refuseIf(!request.optional<JVector<JString>>(ParameterCode::Plugins).empty(), "plug-ins are not offered");
    refuseIf(request.optional<Byte>(ParameterCode::EncryptionMode) != 0, "no encryption but TLS is offered");
}

// A refusal carries back the request's tag, so that a client can tell which of the requests that it sent
// unanswered, as an event is, was refused.
OperationResponse refusalOf(const OperationRequest& request, int code, std::string_view reason) {
    OperationResponse refusal{request.code, code, JString(reason)};
    if (const int* tag = request.parameters.find<int>(ParameterCode::Tag))
        refusal.parameters.put(ParameterCode::Tag, *tag);
    return refusal;
}

}  // namespace

Service::Service(const Settings& settings, int masterPort, int gamePort)
    : site{.settings = settings, .masterPort = masterPort, .gamePort = gamePort} {}

bool Service::admits(const SourceAddress& source, Time now, bool scarce, int capacity) {
    return site.ledger.admitsConnection(source, now, scarce, capacity);
}

void Service::open(Session& session, Time now) {
    session.credit = site.settings.requestBurst;
    session.lastRefill = now;
    session.lastHeard = now;
    session.meter = &site.cost;
    sessions.insert(&session);
    site.ledger.take(Holding::Connections, session.address);
    authenticationDeadlines[&session] = now + site.settings.timeToAuthenticate;
}

void Service::close(Session& session, Time now) {
    sessions.erase(&session);
    if (!session.waiting.empty()) {
        const auto turns = waitingTurns.find(session.address);
        std::erase(turns->second.order, &session);
        turns->second.bytes -= session.waitingBytes;
        if (turns->second.order.empty()) waitingTurns.erase(turns);
    }
    site.ledger.give(Holding::Connections, session.address);
    authenticationDeadlines.erase(&session);
    if (session.realm == nullptr) return;
    session.realm->remove(session, now);
    site.ledger.give(Holding::Players, session.address);
    if (--sessionsByPlayer[session.identity.key] == 0) sessionsByPlayer.erase(session.identity.key);
}

void Service::tick(Time now) {
    serveWaiting(now);
    // Waiting for its address's turn is not the session's own delay.
    for (const auto& [session, deadline] : authenticationDeadlines) {
        if (deadline <= now && session->waiting.empty()) session->dismiss("it took too long to authenticate");
    }
    // Seldom, since it visits every session: a silent one is closed within 5/4 of the time allowed.
    if (nextSweep <= now) {
        nextSweep = now + site.settings.longestSilence / 4;
        endSilentSessions(now);
        site.ledger.forgetIdle(now);
    }
    const bool statisticsAreDue = nextStatistics <= now;
    if (statisticsAreDue) nextStatistics = now + site.settings.statisticsInterval;
    for (auto& [id, realm] : realms) {
        realm.tick(now);
        if (statisticsAreDue) realm.sendStatistics();
    }
    std::erase_if(realms, [](const auto& entry) { return entry.second.isUnused(); });
}

// A seat is left to the rules of its room.
void Service::endSilentSessions(Time now) {
    for (Session* session : sessions) {
        if (session->room == nullptr && session->waiting.empty() &&
            now - session->lastHeard >= site.settings.longestSilence)
            session->dismiss("it has been silent for too long");
    }
}

void Service::receive(Session& session, std::string_view body, Time now) {
    if (session.dismissed) return;
    session.lastHeard = now;
    if (!charge(session, costOfFrame(body), now)) return session.dismiss("it floods");
    const auto message = Wire::decode(body, Wire::kToServer);
    if (!message) return session.dismiss("it sent rubbish");

    if (!session.saidHello) {
        const auto* hello = std::get_if<Wire::Hello>(&*message);
        if (hello == nullptr || hello->version != Wire::kVersion)
            return session.dismiss("it speaks another protocol");
        session.saidHello = true;
        session.identity.key = hello->key;
    } else if (const auto* ping = std::get_if<Wire::Ping>(&*message)) {
        // At once and at no cost to the address, so that a device that waits is not thought gone; the
        // session's own bound holds pings to a rate that costs the server little.
        session.send(Wire::Pong{ping->clientTime, getTimeUnix()});
    } else if (const auto* request = std::get_if<OperationRequest>(&*message)) {
        // The sessions of one address share a budget, beside each one's own; over it they take turns.
        if (session.waiting.empty() && !waitingTurns.contains(session.address) &&
            site.ledger.mayAsk(session.address, now)) {
            return perform(session, body, *request, now);
        }
        wait(session, body);
    } else {
        session.dismiss("it sent a message that is not a client's");
    }
}

// The address pays for the frame and for what it made the server do and send.
void Service::perform(Session& session, std::string_view body, const OperationRequest& request, Time now) {
    site.cost.start(session);
    try {
        handle(session, {request, now});
    } catch (const Refusal& refusal) {
        session.send(refusalOf(request, refusal.code, refusal.reason));
    }
    const CostMeter::Cost cost = site.cost.stop();
    session.credit -= cost.work;
    site.ledger.charge(session.address, costOfFrame(body) + cost.work + cost.output, now);
}

void Service::wait(Session& session, std::string_view body) {
    Turns& turns = waitingTurns[session.address];
    if (session.waiting.empty()) turns.order.push_back(&session);
    session.waiting.emplace_back(body);
    session.waitingBytes += body.size();
    turns.bytes += body.size();
    if (!session.readingHeld && waitsTooMuch(session, turns)) {
        session.readingHeld = true;
        session.outlet.holdReading(true);
    }
}

// A session whose requests have all been handled is read again whatever the others of its address wait with.
bool Service::waitsTooMuch(const Session& session, const Turns& turns) {
    return !session.waiting.empty() &&
           (session.waiting.size() >= kMostWaitingRequests || session.waitingBytes >= kMostWaitingBytes ||
            turns.bytes >= kMostWaitingBytesOfAnAddress);
}

// One request of each waiting session in turn, as far as its address's budget goes.
void Service::serveWaiting(Time now) {
    for (auto turns = waitingTurns.begin(); turns != waitingTurns.end();) {
        auto& [address, waiting] = *turns;
        while (!waiting.order.empty() && site.ledger.mayAsk(address, now)) {
            Session& session = *waiting.order.front();
            waiting.order.pop_front();
            const std::string body = std::move(session.waiting.front());
            session.waiting.pop_front();
            session.waitingBytes -= body.size();
            waiting.bytes -= body.size();
            if (!session.dismissed) {
                const auto message = Wire::decode(body, Wire::kToServer);
                perform(session, body, std::get<OperationRequest>(*message), now);
            }
            if (session.dismissed) {
                waiting.bytes -= session.waitingBytes;
                session.waiting.clear();
                session.waitingBytes = 0;
            }
            if (!session.waiting.empty()) waiting.order.push_back(&session);
            if (session.readingHeld && !waitsTooMuch(session, waiting)) {
                session.readingHeld = false;
                session.outlet.holdReading(false);
            }
        }
        turns = waiting.order.empty() ? waitingTurns.erase(turns) : std::next(turns);
    }
}

bool Service::charge(Session& session, double cost, Time now) const {
    const std::chrono::duration<double> rested = now - session.lastRefill;
    session.lastRefill = now;
    session.credit = std::min<double>(session.credit + rested.count() * site.settings.requestsPerSecond,
                                      site.settings.requestBurst);
    session.credit -= cost;
    return session.credit >= 0;
}

void Service::handle(Session& session, const Request& request) {
    refuseWhatIsNotOffered(request);
    const OperationCode code = request.message.code;
    if (code == OperationCode::Authenticate || code == OperationCode::AuthenticateOnce) {
        return authenticate(session, request);
    }
    if (session.role == Role::NameServer) return listRegions(session, request);
    if (session.realm == nullptr) throw Refusal{ErrorCode::NotAllowedNow, "not authenticated"};
    if (session.role == Role::Master) return session.realm->handleOnMaster(session, request);
    session.realm->handleOnGameServer(session, request);
}

void Service::listRegions(const Session& session, const Request& request) const {
    require(request.message.code == OperationCode::GetRegions, ErrorCode::NotAllowedNow,
            "not an operation of the name server");
    session.answer(request,
                   {{ParameterCode::Region, JVector<JString>(kRegions.begin(), kRegions.end())},
                    {ParameterCode::Address, JVector<JString>(kRegions.size(), masterAddress(session))}});
}

void Service::authenticate(Session& session, const Request& request) {
    require(session.realm == nullptr, ErrorCode::NotAllowedNow, "already authenticated");
    Claims claims = readClaims(session, request);
    const bool wantsLobbyStats =
        request.optional<bool>(ParameterCode::WantsLobbyStats) ||
        request.optional<Dictionary>(ParameterCode::CustomInitData).get<bool>(ParameterCode::WantsLobbyStats);
    require(hasSpaceFor(session), ErrorCode::ServerFull, "the server is full");

    Dictionary answer;
    if (claims.userId.empty()) {
        claims.userId = Transport::toHex(Transport::randomKey()).substr(0, kMadeUpUserIdLength);
        answer.put(ParameterCode::UserId, claims.userId);
    }
    if (!request.has(ParameterCode::Secret))
        answer.put(ParameterCode::Secret, tokens.issue(claims, session.identity.key));
    if (session.role == Role::NameServer) answer.put(ParameterCode::Address, masterAddress(session));
    session.answer(request, std::move(answer));
    // Nobody has reason to stay on the name server, so its deadline keeps running.
    if (session.role == Role::NameServer) return;

    authenticationDeadlines.erase(&session);
    site.ledger.take(Holding::Players, session.address);
    ++sessionsByPlayer[session.identity.key];
    session.identity.userId = claims.userId;
    session.wantsLobbyStats = wantsLobbyStats;
    realms.try_emplace(claims.realm, site).first->second.add(session);
}

Claims Service::readClaims(const Session& session, const Request& request) const {
    if (request.has(ParameterCode::Secret) || session.role == Role::GameServer) {
        const auto claims =
            tokens.verify(request.optional<JString>(ParameterCode::Secret), session.identity.key);
        if (!claims) throw Refusal{ErrorCode::BadToken, "the token is not valid"};
        return *claims;
    }
    require(!request.has(ParameterCode::AuthType) ||
                request.required<Byte>(ParameterCode::AuthType) == kNoCustomAuthentication,
            ErrorCode::CustomAuthRejected, "custom authentication is not offered");
    require(request.has(ParameterCode::AppId), ErrorCode::Malformed, "no application id");

    JString region = request.name(ParameterCode::Region);
    // A client that was given the master's address has never chosen a region.
    if (region.empty() && session.role == Role::Master) region = kRegions.front();
    require(std::ranges::find(kRegions, region) != kRegions.end(), ErrorCode::BadRegion, "no such region");
    JString userId = request.name(ParameterCode::UserId);
    RealmId realm{request.name(ParameterCode::AppId), request.name(ParameterCode::AppVersion),
                  std::move(region)};
    return {std::move(realm), std::move(userId)};
}

// Players are counted by key server-wide, and by connection for each address.
bool Service::hasSpaceFor(const Session& session) const {
    const auto known = sessionsByPlayer.find(session.identity.key);
    const bool isKnown = known != sessionsByPlayer.end();
    if (isKnown && known->second >= kMaxSessionsPerPlayer) return false;
    // A known key adds no player to the server.
    const int players = isKnown ? 0 : static_cast<int>(sessionsByPlayer.size());
    return site.ledger.mayTake(Holding::Players, session.address, players, site.settings.maxPlayers);
}

JString Service::masterAddress(const Session& session) const {
    return Transport::Address{session.host, site.masterPort}.toString();
}

}  // namespace RoomService::Server
