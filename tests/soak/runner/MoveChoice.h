// Random legal moves, with a leaning. Wholly random ones would hardly ever reach a mate, a draw by the
// rules or a promotion.
#pragma once

#include <optional>

#include "tests/soak/runner/Chance.h"
#include "tests/support/Device.h"

namespace soak {

enum class Leaning {
    None,
    Hunt,     // Takes whatever it can, and closes in on the king.
    Yield,    // Takes nothing, and walks forward.
    Trade,    // Takes whatever it can, and otherwise walks forward.
    Pawns,    // Pushes the foremost one.
    Shuttle,  // Goes back and forth.
};

// For the bottom side, which must have a move.
DeviceState::Move chooseMove(const DeviceState& state, Leaning leaning,
                             const std::optional<DeviceState::Move>& previous, Chance& chance);

}  // namespace soak
