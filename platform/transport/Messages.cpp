/*
 * Turns protocol messages into one line of text for logs: the numeric code first, then the
 * parameters if they are wanted. Requests, responses and events share one helper for the
 * parameters, which blanks the secret ones.
 */
#include "transport/Messages.h"

#include <fmt/core.h>

namespace RoomService::Transport {
namespace {

using Common::Dictionary;
using Common::JString;

// Blanks values in a copy, so the message itself keeps what is to be sent, and a parameter that is
// absent is not added. The leading space lets callers append the result directly.
JString parametersText(const Dictionary& parameters, bool withParameters, bool withTypes) {
    if (!withParameters) return {};
    Dictionary shown = parameters;
    for (const ParameterCode secret :
         {ParameterCode::AppId, ParameterCode::Secret, ParameterCode::AuthParameters, ParameterCode::AuthData,
          ParameterCode::EncryptionData}) {
        if (shown.contains(secret)) shown.put(secret, "(hidden)");
    }
    return ' ' + shown.toString(withTypes);
}

}  // namespace

JString OperationRequest::toString(bool withParameters, bool withTypes) const {
    return fmt::format("request {}{}", static_cast<int>(code),
                       parametersText(parameters, withParameters, withTypes));
}

JString OperationResponse::toString(bool withParameters, bool withTypes) const {
    // At authentication the data is that of a custom step, which is as secret as the token.
    Dictionary shown = withParameters ? parameters : Dictionary();
    // Only these two codes have their data hidden here; in other responses it is shown as it came.
    const bool authenticates = code == OperationCode::Authenticate || code == OperationCode::AuthenticateOnce;
    if (authenticates && shown.contains(ParameterCode::Data)) shown.put(ParameterCode::Data, "(hidden)");
    return fmt::format("response {} returns {} \"{}\"{}", static_cast<int>(code), returnCode, debugMessage,
                       parametersText(shown, withParameters, withTypes));
}

JString EventData::toString(bool withParameters, bool withTypes) const {
    return fmt::format("event {}{}", static_cast<int>(code),
                       parametersText(parameters, withParameters, withTypes));
}

}  // namespace RoomService::Transport
