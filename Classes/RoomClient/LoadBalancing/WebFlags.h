// What the service's web hooks receive with a property change, an event, a leave or a web call.
#pragma once

#include "RoomClient/LoadBalancing/Types.h"

namespace RoomService::LoadBalancing {

// Independent switches packed into one byte: a getter masks its own bit, and a named setter goes
// through `set`, which leaves the other bits as they were. Setters return the object, so calls can
// be chained.
class WebFlags : public Common::ToString {
public:
    WebFlags() = default;
    explicit WebFlags(Byte flags) : flags(flags) {}

    Byte getFlags() const { return flags; }
    // Stores the byte as given, including bits that have no name here.
    WebFlags& setFlags(Byte value);

    bool getHttpForward() const { return (flags & kHttpForward) != 0; }
    WebFlags& setHttpForward(bool on) { return set(kHttpForward, on); }
    bool getSendAuthCookie() const { return (flags & kSendAuthCookie) != 0; }
    WebFlags& setSendAuthCookie(bool on) { return set(kSendAuthCookie, on); }
    bool getSendSync() const { return (flags & kSendSync) != 0; }
    WebFlags& setSendSync(bool on) { return set(kSendSync, on); }
    bool getSendState() const { return (flags & kSendState) != 0; }
    WebFlags& setSendState(bool on) { return set(kSendState, on); }

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;

private:
    static constexpr Byte kHttpForward = 1;
    static constexpr Byte kSendAuthCookie = 2;
    static constexpr Byte kSendSync = 4;
    static constexpr Byte kSendState = 8;

    // With flags 5, turning on bit 2 gives 5 | 2 = 7, and turning off bit 4 gives 5 & ~4 = 1.
    WebFlags& set(Byte bit, bool on) { return setFlags(on ? flags | bit : flags & ~bit); }

    Byte flags = 0;
};

}  // namespace RoomService::LoadBalancing
