// The base of option classes whose setters can be chained: options.setIsOpen(false).setMaxPlayers(2).
#pragma once

#include <utility>

namespace RoomService::LoadBalancing {

template <typename Options>
class Chainable {
protected:
    template <typename Field, typename Value>
    Options& set(Field& field, Value&& value) {
        field = std::forward<Value>(value);
        return static_cast<Options&>(*this);
    }
};

}  // namespace RoomService::LoadBalancing
