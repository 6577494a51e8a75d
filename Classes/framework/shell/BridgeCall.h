// The two directions in which CrossPlatform passes calls on, either of which may lead nowhere.
#pragma once

#include <type_traits>

#include "framework/shell/CrossPlatform.h"
#include "services/JNIConnection.h"

// Calls the host's method, if it has it.
template <typename... Parameters, typename... Args>
void tellHost(BridgeMethod<void(Parameters...)> method, const Args&... args) {
    if (const auto* body = JNIConnection::find(method)) (*body)(args...);
}

// The answer of the host's method, or `fallback` if it has none.
template <typename Result, typename... Parameters, typename... Args>
Result askHost(BridgeMethod<Result(Parameters...)> method, const std::type_identity_t<Result>& fallback,
               const Args&... args) {
    const auto* body = JNIConnection::find(method);
    return body ? (*body)(args...) : fallback;
}

template <typename Method, typename... Args>
void tellGame(Method method, const Args&... args) {
    if (PlatformListener* listener = CrossPlatform::getListener()) (listener->*method)(args...);
}
