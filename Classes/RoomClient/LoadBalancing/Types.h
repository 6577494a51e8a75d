// The transport's value types, under the short names that this layer uses.
#pragma once

#include <optional>

#include "transport/Codes.h"
#include "transport/ToString.h"
#include "transport/Values.h"

namespace RoomService::LoadBalancing {

using Common::Byte;
using Common::Dictionary;
using Common::Hashtable;
using Common::JString;
using Common::JVector;
using Common::Object;

// The names of server plug-ins. No list and an empty list are different requests.
using Plugins = std::optional<JVector<JString>>;

}  // namespace RoomService::LoadBalancing
