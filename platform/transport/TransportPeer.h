// A client's one connection to a room server: TCP, then TLS 1.3, then frames of typed values.
// It never blocks, and calls its listener only from `service` and `dispatchIncomingCommands`.
// Its clocks are real time, and time in which it is not pumped never counts against the server.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "transport/Logger.h"
#include "transport/Messages.h"

namespace RoomService::Transport {

enum class ConnectionProtocol : std::uint8_t { Udp = 0, Tcp = 1 };

enum class PeerState { Disconnected = 0, Connecting = 1, Connected = 3, Disconnecting = 4 };

// A connection ends in one of two ways. When it is found to be gone (ConnectFailed, ConnectionBroken,
// BadData, Server...), the peer is Disconnected during the callback and nothing follows. When the peer
// gives up on it (TimedOut, EncryptionFailed), it is still Connected, and Disconnected follows.
enum class StatusCode {
    ServerError = -1,
    ServerRejectedOperation = -2,
    ConnectFailed = 1023,
    Connected = 1024,
    Disconnected = 1025,
    ConnectionBroken = 1026,
    OutgoingReliableQueueWarning = 1027,
    OutgoingUnreliableQueueWarning = 1029,
    SendFailed = 1030,
    OutgoingAckQueueWarning = 1031,
    IncomingReliableQueueWarning = 1033,
    IncomingUnreliableQueueWarning = 1035,
    SentQueueWarning = 1037,
    BadData = 1039,
    TimedOut = 1040,
    ServerClosed = 1041,
    ServerUserLimit = 1042,
    ServerLogic = 1043,
    EncryptionEstablished = 1048,
    EncryptionFailed = 1049,
};

class TransportListener : public virtual Common::BaseListener {
public:
    virtual void onOperationResponse(const OperationResponse& response) = 0;
    virtual void onStatusChanged(StatusCode status) = 0;
    virtual void onEvent(const EventData& event) = 0;
    virtual void onPingResponse(const Common::JString& address, unsigned roundTripMs) = 0;
};

// Frames in one direction, counted while traffic statistics are enabled.
struct TrafficStats {
    std::int64_t frameCount = 0;
    std::int64_t byteCount = 0;
};

// Messages by kind, and the worst delays that the game itself caused.
struct TrafficStatsGameLevel {
    std::int64_t operationCount = 0;
    std::int64_t responseCount = 0;
    std::int64_t eventCount = 0;
    int longestCallbackMs = 0;
    int longestGapBetweenDispatchesMs = 0;
};

// The SHA-256 of a certificate as 64 lower-case hex digits, from any case, with or without colons.
std::optional<Common::JString> parseFingerprint(std::string_view text);

class TransportPeer {
public:
    TransportPeer(TransportListener& listener, ConnectionProtocol protocol);
    TransportPeer(const TransportPeer&) = delete;
    TransportPeer& operator=(const TransportPeer&) = delete;
    virtual ~TransportPeer();

    // With a fingerprint, only that certificate is accepted, on loopback too. Without one (the empty text),
    // a loopback server is trusted and any other needs a certificate that the system trusts for its name.
    // False when the text is no fingerprint; no server is trusted then.
    bool setTrustedFingerprint(std::string_view fingerprint);
    // The local address that connections come from, on a machine with several; false for one that is
    // no IP address.
    bool setSourceAddress(std::string_view address);

    // `address` is HOST:PORT or [IPV6]:PORT. Refused over UDP and unless the peer is Disconnected.
    // The id and the data are not sent: a server learns the application at authentication.
    virtual bool connect(const Common::JString& address, const Common::JString& appId = {},
                         const Common::Object& connectData = {});
    // Sends what was queued, delivers nothing more from this connection and reports Disconnected,
    // also when there was no connection.
    virtual void disconnect();
    // Breaks the connection without a goodbye, as a failing network would, and reports ConnectionBroken.
    // False when there is none.
    bool cut();
    // The TLS handshake. After it the peer presents, unasked, a random key that it keeps for its lifetime:
    // the server ties tokens and seats to that key.
    virtual bool establishEncryption();
    // Without effect: TLS already covers every byte.
    virtual void initUserDataEncryption(const Common::JVector<Common::Byte>& secret);

    // Queues a request. Refused before encryption, and with SendFailed when it is too large or the queue is
    // full. Every request is reliable, ordered and encrypted, whatever the three options say.
    virtual bool opCustom(const OperationRequest& request, bool reliable = true, Common::Byte channel = 0,
                          bool encrypt = false);
    // Times `count` TCP connects, each answered by `onPingResponse`; a failure reads as the time-out.
    virtual bool pingServer(const Common::JString& address, unsigned count);

    // Receives, dispatches when asked, and sends.
    void service(bool dispatch = true);
    // Receives and keeps the connection alive.
    void serviceBasic();
    // Sends the whole queue. The result, whether some of it still waits, is therefore false.
    bool sendOutgoingCommands();
    // TCP acknowledges by itself, so this only keeps the connection alive. Always false.
    bool sendAcksOnly();
    // Makes one callback; true when more are waiting.
    bool dispatchIncomingCommands();

    virtual PeerState getPeerState() const;
    bool getIsEncryptionAvailable() const;
    bool getIsPayloadEncryptionAvailable() const { return getIsEncryptionAvailable(); }
    // Tells the peers of one process apart.
    int getPeerID() const;
    static int getPeerCount();

    // The server's millisecond clock, which wraps; the offset is its lead over `getTimeUnix`.
    int getServerTime() const;
    int getServerTimeOffset() const;
    void fetchServerTimestamp();

    // All in milliseconds. A server is pinged after an interval of silence (1 s), and given up
    // when it leaves a connect, a handshake or a ping unanswered for the time-out (9 s), so that
    // 10 s of silence end a connection.
    int getTimePingInterval() const;
    void setTimePingInterval(int interval);
    int getDisconnectTimeout() const;
    void setDisconnectTimeout(int timeout);
    int getRoundTripTime() const;
    int getRoundTripTimeVariance() const;
    int getTimestampOfLastSocketReceive() const;

    // Bytes of frames, without what TLS and TCP add.
    std::int64_t getBytesOut() const;
    std::int64_t getBytesIn() const;
    int getByteCountCurrentDispatch() const;
    int getByteCountLastOperation() const;
    int getIncomingReliableCommandsCount() const;
    int getQueuedIncomingCommands() const;
    int getQueuedOutgoingCommands() const;

    bool getTrafficStatsEnabled() const;
    void setTrafficStatsEnabled(bool enabled);
    int getTrafficStatsElapsedMs() const;
    const TrafficStats& getTrafficStatsIncoming() const;
    const TrafficStats& getTrafficStatsOutgoing() const;
    const TrafficStatsGameLevel& getTrafficStatsGameLevel() const;
    void resetTrafficStats();
    void resetTrafficStatsMaximumCounters();
    Common::JString vitalStatsToString(bool all) const;

    // Without meaning over TCP, which resends and checks by itself: the counters stay 0,
    // and the settings are only remembered.
    int getResentReliableCommands() const { return 0; }
    int getPacketLossByCRC() const { return 0; }
    int getSentCountAllowance() const { return sentCountAllowance; }
    void setSentCountAllowance(int allowance) { sentCountAllowance = allowance; }
    int getLimitOfUnreliableCommands() const { return limitOfUnreliableCommands; }
    void setLimitOfUnreliableCommands(int limit) { limitOfUnreliableCommands = limit; }
    Common::Byte getQuickResendAttempts() const { return quickResendAttempts; }
    void setQuickResendAttempts(Common::Byte attempts) { quickResendAttempts = attempts; }
    bool getCRCEnabled() const { return crcEnabled; }
    void setCRCEnabled(bool enabled) { crcEnabled = enabled; }

    Common::DebugLevel getDebugOutputLevel() const { return logger.getDebugOutputLevel(); }
    bool setDebugOutputLevel(Common::DebugLevel level) { return logger.setDebugOutputLevel(level); }

protected:
    Common::Logger logger;  // Its lines reach the listener's `debugReturn` at once.

private:
    struct Impl;
    std::unique_ptr<Impl> impl;

    int sentCountAllowance = 0;
    int limitOfUnreliableCommands = 0;
    Common::Byte quickResendAttempts = 0;
    bool crcEnabled = false;
};

}  // namespace RoomService::Transport
