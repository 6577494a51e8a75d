/*
 * Replaces the whole flag byte, and writes it as text with the four named bits spelled out.
 */
#include "RoomClient/LoadBalancing/WebFlags.h"

#include <fmt/core.h>

namespace RoomService::LoadBalancing {

WebFlags& WebFlags::setFlags(Byte value) {
    flags = value;
    return *this;
}

JString& WebFlags::toString(JString& text, bool) const {
    // The doubled braces print as single ones; `text` is appended to, not replaced.
    return text += fmt::format("{} {{httpForward: {}, SendAuthCookie: {}, sendSync: {}, sendState: {}}}",
                               flags, getHttpForward(), getSendAuthCookie(), getSendSync(), getSendState());
}

}  // namespace RoomService::LoadBalancing
