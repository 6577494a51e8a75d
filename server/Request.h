// A client's request as its handler reads it, and the way to say no.
#pragma once

#include <chrono>
#include <cstddef>

#include "transport/Messages.h"

namespace RoomService::Server {

using namespace Common;
using Time = std::chrono::steady_clock::time_point;

// Thrown by a handler before it has changed anything; it becomes the error answer.
struct Refusal {
    int code;
    const char* reason;
};

inline void require(bool condition, int code, const char* reason) {
    if (!condition) throw Refusal{code, reason};
}

// For ids and for the names of rooms, lobbies and properties.
inline constexpr std::size_t kMaxNameBytes = 128;

inline void checkNames(const JVector<JString>& names, std::size_t most) {
    require(names.size() <= most, ErrorCode::TooLarge, "too many names");
    for (const JString& name : names)
        require(name.size() <= kMaxNameBytes, ErrorCode::TooLarge, "name too long");
}

struct Request {
    bool has(ParameterCode parameter) const { return message.parameters.contains(parameter); }

    template <typename T>
    const T& required(ParameterCode parameter) const {
        const T* value = message.parameters.find<T>(parameter);
        if (value == nullptr)
            throw Refusal{ErrorCode::Malformed, "a parameter is missing or of the wrong type"};
        return *value;
    }

    // A parameter that is left out reads as zero or empty; one of the wrong type is refused.
    template <typename T>
    T optional(ParameterCode parameter) const {
        if constexpr (ByteCode<T>) {
            return static_cast<T>(optional<Byte>(parameter));
        } else {
            return has(parameter) ? required<T>(parameter) : T{};
        }
    }

    JString name(ParameterCode parameter) const {
        auto text = optional<JString>(parameter);
        checkNames({text}, 1);
        return text;
    }

    JVector<JString> names(ParameterCode parameter, std::size_t most) const {
        auto texts = optional<JVector<JString>>(parameter);
        checkNames(texts, most);
        return texts;
    }

    const Transport::OperationRequest& message;
    Time now;
};

}  // namespace RoomService::Server
