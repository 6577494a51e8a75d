// Messages as bytes. A frame is a four-byte length and a body of that length; see docs/protocol.md.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "transport/Messages.h"

namespace RoomService::Wire {

inline constexpr Common::Byte kVersion = 1;

// What tells a peer from one that only knows its user id.
using PeerKey = std::array<Common::Byte, 32>;

// A client's first message.
struct Hello {
    Common::Byte version = kVersion;
    PeerKey key{};
};

struct Ping {
    int clientTime = 0;
};

struct Pong {
    int clientTime = 0;
    int serverTime = 0;
};

// The server's last message to a client that it sends away.
struct Dismissal {};

// The position of a type in this list is the first byte of its body.
using Message = std::variant<Hello, Ping, Pong, Transport::OperationRequest, Transport::OperationResponse,
                             Transport::EventData, Dismissal>;

struct Limits {
    std::size_t bodyBytes;
    std::size_t values;  // A value of one byte takes dozens in memory.
    int depth;
};

// The server wraps and gathers what clients sent, so its own frames need more of everything.
inline constexpr Limits kToServer{.bodyBytes = 128 << 10, .values = 16 << 10, .depth = 16};
inline constexpr Limits kToClient{.bodyBytes = 4 << 20, .values = 256 << 10, .depth = 20};

inline constexpr std::size_t kLengthBytes = 4;

// A frame that is sent alike to many, and kept by each of them until it has been written.
using SharedFrame = std::shared_ptr<const std::string>;

// A whole frame, or nothing when the message is beyond the limits.
std::optional<std::string> encode(const Message& message, const Limits& limits);

// The message of a frame's body, or nothing when that is malformed or beyond the limits.
std::optional<Message> decode(std::string_view body, const Limits& limits);

// Cuts a stream of bytes into the bodies of its frames.
class FrameSplitter {
public:
    explicit FrameSplitter(const Limits& limits) : maxBodyBytes(limits.bodyBytes) {}

    void feed(std::string_view bytes) { buffer += bytes; }
    // The next complete body, valid until the next call of either function.
    std::optional<std::string_view> next();
    // A frame claimed to be too long, so the stream cannot be followed any further.
    bool isBroken() const { return broken; }

private:
    std::size_t maxBodyBytes;
    std::string buffer;
    std::size_t consumed = 0;
    bool broken = false;
};

}  // namespace RoomService::Wire
