// The rows of `zelvane-bench-attack` about one household: many devices of one address, honest or not.
#pragma once

#include <functional>
#include <string>

namespace RoomService::Server {

// What is done, what the doers get, and what it costs the others.
using Row = std::function<void(const std::string&, const std::string&, const std::string&)>;

void householdRows(const Row& row);

}  // namespace RoomService::Server
