/*
 * Runs a client's connection to a room server without a thread of its own: the event loop turns
 * only while the game's calls pump it. Arriving messages are decoded and queued in `incoming`
 * beside status changes and probe results, and a dispatch later hands them to the listener.
 * Operations are encoded at once into `outgoing` and passed to the link by a send. The order is
 * connect, then encryption once there is a link, then operations, which are refused until the
 * handshake is done.
 */
#include "transport/TransportPeer.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <list>

#include "transport/Crypto.h"
#include "transport/Dial.h"
#include "transport/Link.h"
#include "transport/NetworkClock.h"
#include "transport/ServerClock.h"

namespace RoomService::Transport {
namespace {

using namespace Common;
using Clock = NetworkClock;

// Beyond this much undispatched input the socket is left unread, and TCP holds the server back.
constexpr std::size_t kMaxIncomingBytes = Wire::kToClient.bodyBytes;
// With 1,000,000 bytes waiting, an operation of 48,576 still fits and one of 48,577 does not.
constexpr std::size_t kMaxOutgoingBytes = 1 << 20;
constexpr int kMaxHandlersPerPump = 256;
// A round trip that spans a longer pause in pumping measures the pause.
constexpr int kLongestPumpGapMs = 250;
// Well within the server's patience with a connection that says nothing.
constexpr int kLongestQuietMs = 5'000;

std::atomic<int> peersAlive{0};
std::atomic<int> peersMade{0};

int millisecondsSince(Clock::time_point then) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - then).count());
}

// Counts from the clock's epoch and wraps, since an int holds less than 25 days of milliseconds.
// Two such times are therefore compared through `timeBetween`, not with `<`.
int localTime() {
    return millisecondsSince({});
}

struct PingResult {
    JString address;
    unsigned roundTripMs;
};

struct Delivery {
    std::variant<StatusCode, OperationResponse, EventData, PingResult> what;
    std::size_t bytes = 0;
};

// A series of timed connects to one address.
struct Probe {
    JString addressText;
    Address address;
    unsigned remaining;
    Clock::time_point started{};
    std::unique_ptr<Dial> dial{};
};

StatusCode statusOf(Link::Ending ending) {
    switch (ending) {
        case Link::Ending::HandshakeFailed: return StatusCode::EncryptionFailed;
        case Link::Ending::ClosedByOther: return StatusCode::ServerClosed;
        case Link::Ending::FrameTooLong: return StatusCode::BadData;
        case Link::Ending::Broken:
        case Link::Ending::NotReading: break;
    }
    return StatusCode::ConnectionBroken;
}

}  // namespace

// Takes a SHA-256 digest in hex, with or without colons: 64 digits make the 32 bytes required. The
// result is written anew by `toHex`, as in `fingerprintOf`, because the two are later compared as
// text.
std::optional<JString> parseFingerprint(std::string_view text) {
    JString digits(text);
    std::erase(digits, ':');
    const auto digest = fromHex(digits);
    if (!digest || digest->size() != SHA256_DIGEST_LENGTH) return std::nullopt;
    return toHex(*digest);
}

struct TransportPeer::Impl final : Link::Listener {
    Impl(TransportListener& listener, ConnectionProtocol protocol) : listener(listener), protocol(protocol) {
        ++peersAlive;
    }

    ~Impl() override {
        dropConnection();
        --peersAlive;
    }

    void onDialled(asio::ip::tcp::socket socket) {
        if (!socket.is_open()) return fail(StatusCode::ConnectFailed);
        dial.reset();
        awaitingSince.reset();
        server.isLoopback = reachesLoopback(socket);
        link = std::make_shared<Link>(std::move(socket), Wire::kToClient, *this);
        deliverLater({StatusCode::Connected});
    }

    void onSecured() override {
        noteReceipt();
        sendNow(Wire::Hello{.key = key});
        ping();
        deliverLater({StatusCode::EncryptionEstablished});
    }

    void onFrame(std::string_view body) override {
        const std::size_t bytes = Wire::kLengthBytes + body.size();
        noteReceipt();
        count(bytes, bytesIn, statsIn);
        auto message = Wire::decode(body, Wire::kToClient);
        if (!message) return fail(StatusCode::BadData);
        // Pongs and dismissals are dealt with at once; neither is queued as a message or raises
        // `messagesReceived`.
        if (const auto* pong = std::get_if<Wire::Pong>(&*message)) return onPong(*pong);
        if (std::holds_alternative<Wire::Dismissal>(*message)) return fail(StatusCode::ServerLogic);

        ++messagesReceived;
        if (auto* response = std::get_if<OperationResponse>(&*message)) {
            if (statsEnabled) ++statsGame.responseCount;
            return deliverLater({std::move(*response), bytes});
        }
        if (auto* event = std::get_if<EventData>(&*message)) {
            if (statsEnabled) ++statsGame.eventCount;
            return deliverLater({std::move(*event), bytes});
        }
        fail(StatusCode::BadData);
    }

    // The server is there while a frame of its is on its way, however long the frame takes to arrive.
    void onReceiving() override { noteReceipt(); }

    void onEnded(Link::Ending ending) override { fail(statusOf(ending)); }

    void onPong(const Wire::Pong& pong) {
        const int now = localTime();
        clock.correct(pong, now);
        // `lastPump` still holds the end of the previous pump here, so the test shows how long the
        // pong may have lain unread. After a pause of 400 ms the clock is corrected, but the round
        // trip is left as it was.
        if (millisecondsSince(lastPump) <= kLongestPumpGapMs) {
            clock.addRoundTrip(std::clamp(timeBetween(pong.clientTime, now), 0, std::max(0, timeoutMs)));
        }
    }

    void noteReceipt() {
        lastReceipt = Clock::now();
        lastReceiptTimestamp = getTimeUnix();
        // Anything received ends the wait, not just a pong, so a steady stream of events keeps the
        // timeout off.
        awaitingSince.reset();
    }

    void count(std::size_t bytes, std::int64_t& total, TrafficStats& stats) const {
        total += static_cast<std::int64_t>(bytes);
        if (!statsEnabled) return;
        ++stats.frameCount;
        stats.byteCount += static_cast<std::int64_t>(bytes);
    }

    bool isSecured() const { return link && link->isSecured(); }

    // Needs a link, so callers outside the link's own callback ask `isSecured` first. The frame
    // skips `outgoing` and overtakes operations queued there.
    void sendNow(const Wire::Message& message) {
        const std::string frame = Wire::encode(message, Wire::kToServer).value_or("");
        count(frame.size(), bytesOut, statsOut);
        link->send(frame);
        link->flush();
        lastSending = Clock::now();
    }

    void ping() {
        sendNow(Wire::Ping{localTime()});
        // A wait already running keeps its start; otherwise repeated calls of
        // `fetchServerTimestamp` would put off the timeout for as long as they went on.
        if (!awaitingSince) awaitingSince = Clock::now();
    }

    void sendQueue() {
        if (!isSecured() || outgoing.empty()) return;
        for (const std::string& frame : outgoing) {
            count(frame.size(), bytesOut, statsOut);
            link->send(frame);
        }
        link->flush();
        lastSending = Clock::now();
        clearOutgoing();
    }

    void clearOutgoing() {
        outgoing.clear();
        outgoingBytes = 0;
    }

    // The socket is read before the clock is, so an answer that waited for the game always counts.
    void pump() {
        startProbes();
        // A poll that runs out of work stops the context, and a stopped one runs no handlers until
        // it is restarted.
        io.restart();
        // Timeouts are judged only once the loop finds nothing ready. With the incoming limit
        // reached it does not run at all, so the listener has to be served before reading goes on.
        for (int handled = 0; handled < kMaxHandlersPerPump && incomingBytes < kMaxIncomingBytes; ++handled) {
            if (io.poll_one() != 0) continue;
            checkTimeOuts();
            break;
        }
        // The server closes a connection outside a room that says nothing for long, even one that it
        // keeps busy.
        const bool isDue = millisecondsSince(lastReceipt) >= pingIntervalMs ||
                           millisecondsSince(lastSending) >= std::max(kLongestQuietMs, pingIntervalMs);
        // With the default interval of 1,000 ms this pings after 1 s without input, or after 5 s
        // without output even though input keeps coming. While an answer is awaited, no further
        // ping is sent from here.
        if (isSecured() && !awaitingSince && isDue) ping();
        lastPump = Clock::now();
    }

    void checkTimeOuts() {
        // The dial tells the two cases apart: with it gone, what went unanswered was a handshake
        // or a ping.
        if (awaitingSince && millisecondsSince(*awaitingSince) >= timeoutMs) {
            fail(dial ? StatusCode::ConnectFailed : StatusCode::TimedOut);
        }
        for (Probe& probe : probes) {
            if (probe.dial && millisecondsSince(probe.started) >= timeoutMs) finishProbe(probe, false);
        }
    }

    void startProbes() {
        // Finished probes go here and not in `finishProbe`, which may be called while
        // `checkTimeOuts` walks the list. One asked for 0 connects goes without dialling.
        std::erase_if(probes, [](const Probe& probe) { return probe.remaining == 0; });
        for (Probe& probe : probes) {
            if (probe.dial) continue;
            probe.started = Clock::now();
            probe.dial = std::make_unique<Dial>(
                io, probe.address,
                [this, &probe](asio::ip::tcp::socket socket) { finishProbe(probe, socket.is_open()); });
        }
    }

    void finishProbe(Probe& probe, bool reached) {
        // A failed try reports the whole timeout as its time, 9,000 ms by default, and uses up one
        // of the remaining tries.
        const int time = reached ? millisecondsSince(probe.started) : timeoutMs;
        deliverLater({PingResult{probe.addressText, static_cast<unsigned>(time)}});
        --probe.remaining;
        probe.dial.reset();
    }

    // Can be called with nothing open, and twice in a row. It leaves `incoming` alone, so what
    // arrived before a failure is still dispatched ahead of the status that reports it.
    void dropConnection() {
        // Letting go of the pointer would not be enough, since the link is shared and may live on;
        // the abort is what ends its calls to this object.
        if (link) link->abort();
        link.reset();
        dial.reset();
        awaitingSince.reset();
        tlsStarted = false;
        clearOutgoing();
    }

    void fail(StatusCode status) {
        dropConnection();
        deliverLater({status});
    }

    void clearIncoming() {
        incoming.clear();
        incomingBytes = 0;
    }

    void disconnect() {
        sendQueue();
        // Taken out of `link` before `fail`, whose `dropConnection` would abort it. So the
        // operations just sent can still arrive while the link closes in the background.
        if (link) std::exchange(link, nullptr)->close();
        probes.clear();
        clearIncoming();
        fail(StatusCode::Disconnected);
        state = PeerState::Disconnecting;
    }

    void deliverLater(Delivery delivery) {
        incomingBytes += delivery.bytes;
        incoming.push_back(std::move(delivery));
    }

    void dispatchOne() {
        // Moved out and popped before the callback, because the callback may disconnect and so
        // empty the queue.
        const Delivery delivery = std::move(incoming.front());
        incoming.pop_front();
        incomingBytes -= delivery.bytes;
        currentDispatchBytes = static_cast<int>(delivery.bytes);
        const Clock::time_point started = Clock::now();
        std::visit([this](const auto& what) { this->tell(what); }, delivery.what);
        raiseMaximum(statsGame.longestCallbackMs, started);
    }

    void raiseMaximum(int& maximum, Clock::time_point since) const {
        if (statsEnabled) maximum = std::max(maximum, millisecondsSince(since));
    }

    void noteDispatch() {
        if (lastDispatch) raiseMaximum(statsGame.longestGapBetweenDispatchesMs, *lastDispatch);
        lastDispatch = Clock::now();
    }

    void tell(const OperationResponse& response) { listener.onOperationResponse(response); }
    void tell(const EventData& event) { listener.onEvent(event); }
    void tell(const PingResult& result) { listener.onPingResponse(result.address, result.roundTripMs); }

    // The state changes with the callback and not with the socket, so the listener never sees it run ahead.
    void tell(StatusCode status) {
        const bool gaveUp = status == StatusCode::TimedOut || status == StatusCode::EncryptionFailed;
        const bool goesOn = status == StatusCode::EncryptionEstablished || status == StatusCode::SendFailed;
        if (status == StatusCode::Connected) {
            state = PeerState::Connected;
        } else if (!gaveUp && !goesOn) {
            state = PeerState::Disconnected;
        }
        listener.onStatusChanged(status);
        // The connection is already gone, but during the callback the state still says connected.
        // Disconnecting now queues `Disconnected`, so the listener hears of a timeout in two
        // statuses. If the callback has itself disconnected, the state has changed and this is
        // skipped.
        if (gaveUp && state == PeerState::Connected) disconnect();
    }

    TransportListener& listener;
    const ConnectionProtocol protocol;
    const int id = ++peersMade;
    const Wire::PeerKey key = randomKey();
    PeerState state = PeerState::Disconnected;

    // Declared before the dial, the link and the probes, so that it is destroyed after them.
    asio::io_context io{1};
    Tls::Expectation server;
    asio::ip::address source;
    std::unique_ptr<Dial> dial;
    std::shared_ptr<Link> link;
    bool tlsStarted = false;
    // A list, because dial callbacks hold a reference to their probe while others are added or
    // erased.
    std::list<Probe> probes;

    std::deque<Delivery> incoming;
    std::size_t incomingBytes = 0;
    std::vector<std::string> outgoing;
    std::size_t outgoingBytes = 0;

    int pingIntervalMs = 1'000;
    int timeoutMs = 9'000;
    // When the wait for a dial, a handshake or an answer to a ping began; empty while none is
    // awaited.
    std::optional<Clock::time_point> awaitingSince;
    Clock::time_point lastReceipt;
    Clock::time_point lastSending;
    Clock::time_point lastPump;
    ServerClock clock{localTime(), getTimeUnix()};

    std::int64_t bytesIn = 0;
    std::int64_t bytesOut = 0;
    int messagesReceived = 0;
    int lastReceiptTimestamp = 0;
    int currentDispatchBytes = 0;
    int lastOperationBytes = 0;
    bool statsEnabled = false;
    Clock::time_point statsResumed;
    int statsEarlierMs = 0;
    std::optional<Clock::time_point> lastDispatch;
    TrafficStats statsIn;
    TrafficStats statsOut;
    TrafficStatsGameLevel statsGame;
};

TransportPeer::TransportPeer(TransportListener& listener, ConnectionProtocol protocol)
    : impl(std::make_unique<Impl>(listener, protocol)) {
    logger.setListener(&listener);
}

TransportPeer::~TransportPeer() = default;

bool TransportPeer::setTrustedFingerprint(std::string_view fingerprint) {
    const auto parsed = parseFingerprint(fingerprint);
    // A malformed one is kept as it is, and so matches no certificate.
    impl->server.fingerprint = parsed.value_or(JString(fingerprint));
    // An empty text counts as valid and removes the pin. The value is read when encryption is next
    // established.
    return parsed || fingerprint.empty();
}

bool TransportPeer::setSourceAddress(std::string_view address) {
    asio::error_code error;
    // A text that does not parse leaves the unspecified address behind, not the one set before.
    // The value is used from the next `connect` on.
    impl->source = asio::ip::make_address(address, error);
    return !error;
}

bool TransportPeer::connect(const JString& address, const JString&, const Object&) {
    const auto refuse = [&](std::string_view reason) {
        logger.log(DebugLevel::Errors, "cannot connect to {}: {}", address, reason);
        return false;
    };
    const auto parsed = Address::parse(address);
    if (impl->protocol != ConnectionProtocol::Tcp) return refuse("only TCP is offered");
    // After `disconnect` this still refuses until the queued `Disconnected` has been dispatched.
    if (impl->state != PeerState::Disconnected) return refuse("the peer is not disconnected");
    if (!parsed) return refuse("that is no HOST:PORT");

    impl->state = PeerState::Connecting;
    impl->server.host = parsed->host;
    impl->awaitingSince = Clock::now();
    impl->dial = std::make_unique<Dial>(
        impl->io, *parsed, [this](asio::ip::tcp::socket socket) { impl->onDialled(std::move(socket)); },
        impl->source);
    return true;
}

void TransportPeer::disconnect() {
    impl->disconnect();
}

bool TransportPeer::cut() {
    if (!impl->link && !impl->dial) return false;
    // Has to come before `fail`, or the new status would be thrown away with the rest.
    impl->clearIncoming();
    impl->fail(StatusCode::ConnectionBroken);
    return true;
}

bool TransportPeer::establishEncryption() {
    // The flag is set only where there is a link, so a call made too early does not spoil a later
    // one. A second call on the same connection is refused.
    if (!impl->link || std::exchange(impl->tlsStarted, true)) return false;
    impl->link->startTls(Tls::connectTo(impl->server));
    impl->awaitingSince = Clock::now();
    return true;
}

void TransportPeer::initUserDataEncryption(const JVector<Byte>&) {}

bool TransportPeer::opCustom(const OperationRequest& request, bool, Byte, bool) {
    if (!impl->isSecured()) return false;
    auto frame = Wire::encode(request, Wire::kToServer);
    // Bytes that the link still holds count too; otherwise a stalled socket would let the backlog
    // grow with each send.
    if (!frame || impl->outgoingBytes + impl->link->queuedBytes() + frame->size() > kMaxOutgoingBytes) {
        logger.log(DebugLevel::Errors, "{} is not sent: {}", request.toString(false),
                   frame ? "the queue is full" : "it is too large");
        // One report stands for a run of refusals, so that they cannot fill the other queue.
        const auto* last =
            impl->incoming.empty() ? nullptr : std::get_if<StatusCode>(&impl->incoming.back().what);
        if (last == nullptr || *last != StatusCode::SendFailed) impl->deliverLater({StatusCode::SendFailed});
        return false;
    }
    if (impl->statsEnabled) ++impl->statsGame.operationCount;
    impl->lastOperationBytes = static_cast<int>(frame->size());
    impl->outgoingBytes += frame->size();
    impl->outgoing.push_back(std::move(*frame));
    return true;
}

bool TransportPeer::pingServer(const JString& address, unsigned count) {
    const auto parsed = Address::parse(address);
    if (parsed) impl->probes.push_back({address, *parsed, count});
    return parsed.has_value();
}

void TransportPeer::service(bool dispatch) {
    serviceBasic();
    if (dispatch) {
        impl->noteDispatch();
        // What a callback causes waits for the next call, so a listener that keeps retrying cannot hang a
        // frame.
        for (std::size_t due = impl->incoming.size(); due > 0 && !impl->incoming.empty(); --due)
            impl->dispatchOne();
        // A connect or a handshake that a callback began gets going now.
        if (impl->awaitingSince && !impl->isSecured()) serviceBasic();
    }
    sendOutgoingCommands();
}

void TransportPeer::serviceBasic() {
    impl->pump();
}

bool TransportPeer::sendOutgoingCommands() {
    impl->sendQueue();
    return false;
}

bool TransportPeer::sendAcksOnly() {
    impl->pump();
    return false;
}

// Delivers at most one item and says whether more wait. Unlike `service`, a caller that loops on
// the answer also takes what callbacks add.
bool TransportPeer::dispatchIncomingCommands() {
    impl->noteDispatch();
    if (!impl->incoming.empty()) impl->dispatchOne();
    return !impl->incoming.empty();
}

// The answer arrives in a later pump, so a server time read right after this call is still the old
// estimate.
void TransportPeer::fetchServerTimestamp() {
    if (impl->isSecured()) impl->ping();
}

void TransportPeer::setTrafficStatsEnabled(bool enabled) {
    // Has to be read while the old flag holds. After 5,000 ms enabled, disabling stores 5,000, and
    // enabling again later goes on from there; enabling twice loses nothing.
    impl->statsEarlierMs = getTrafficStatsElapsedMs();
    impl->statsResumed = Clock::now();
    impl->statsEnabled = enabled;
}

void TransportPeer::resetTrafficStats() {
    impl->statsIn = impl->statsOut = {};
    impl->statsGame = {};
    impl->statsEarlierMs = 0;
    impl->statsResumed = Clock::now();
    // Otherwise the next dispatch would record a gap that began before the reset.
    impl->lastDispatch.reset();
}

void TransportPeer::resetTrafficStatsMaximumCounters() {
    impl->statsGame.longestCallbackMs = impl->statsGame.longestGapBetweenDispatchesMs = 0;
    impl->lastDispatch.reset();
}

JString TransportPeer::vitalStatsToString(bool all) const {
    const TrafficStatsGameLevel& game = impl->statsGame;
    JString timing = fmt::format(
        "round trip {} ms (variance {} ms), longest callback {} ms, longest gap between dispatches {} ms",
        getRoundTripTime(), getRoundTripTimeVariance(), game.longestCallbackMs,
        game.longestGapBetweenDispatchesMs);
    if (!all) return timing;
    return fmt::format("{}; in {} ms: {} operations, {} responses, {} events, {} bytes out, {} bytes in",
                       timing, getTrafficStatsElapsedMs(), game.operationCount, game.responseCount,
                       game.eventCount, impl->statsOut.byteCount, impl->statsIn.byteCount);
}

PeerState TransportPeer::getPeerState() const {
    return impl->state;
}

bool TransportPeer::getIsEncryptionAvailable() const {
    return impl->isSecured();
}

int TransportPeer::getPeerID() const {
    return impl->id;
}

int TransportPeer::getPeerCount() {
    return peersAlive;
}

int TransportPeer::getServerTime() const {
    return impl->clock.at(localTime());
}

// Server minus local: 250 when the server's clock reads 1,250 and the local one 1,000.
int TransportPeer::getServerTimeOffset() const {
    return timeBetween(getTimeUnix(), getServerTime());
}

int TransportPeer::getTimePingInterval() const {
    return impl->pingIntervalMs;
}

void TransportPeer::setTimePingInterval(int interval) {
    impl->pingIntervalMs = interval;
}

int TransportPeer::getDisconnectTimeout() const {
    return impl->timeoutMs;
}

// Limits the dial, the handshake, the answer to a ping and a probe's single try. A wait already
// under way is judged by the new value.
void TransportPeer::setDisconnectTimeout(int timeout) {
    impl->timeoutMs = timeout;
}

int TransportPeer::getRoundTripTime() const {
    return impl->clock.roundTrip();
}

int TransportPeer::getRoundTripTimeVariance() const {
    return impl->clock.roundTripVariance();
}

int TransportPeer::getTimestampOfLastSocketReceive() const {
    return impl->lastReceiptTimestamp;
}

std::int64_t TransportPeer::getBytesOut() const {
    return impl->bytesOut;
}

std::int64_t TransportPeer::getBytesIn() const {
    return impl->bytesIn;
}

int TransportPeer::getByteCountCurrentDispatch() const {
    return impl->currentDispatchBytes;
}

int TransportPeer::getByteCountLastOperation() const {
    return impl->lastOperationBytes;
}

int TransportPeer::getIncomingReliableCommandsCount() const {
    return impl->messagesReceived;
}

// Statuses and probe results wait in the same queue and are counted too.
int TransportPeer::getQueuedIncomingCommands() const {
    return static_cast<int>(impl->incoming.size());
}

int TransportPeer::getQueuedOutgoingCommands() const {
    return static_cast<int>(impl->outgoing.size());
}

bool TransportPeer::getTrafficStatsEnabled() const {
    return impl->statsEnabled;
}

int TransportPeer::getTrafficStatsElapsedMs() const {
    return impl->statsEarlierMs + (impl->statsEnabled ? millisecondsSince(impl->statsResumed) : 0);
}

// A view into the peer, not a snapshot: it changes with later calls and lasts as long as the peer.
const TrafficStats& TransportPeer::getTrafficStatsIncoming() const {
    return impl->statsIn;
}

const TrafficStats& TransportPeer::getTrafficStatsOutgoing() const {
    return impl->statsOut;
}

const TrafficStatsGameLevel& TransportPeer::getTrafficStatsGameLevel() const {
    return impl->statsGame;
}

}  // namespace RoomService::Transport
