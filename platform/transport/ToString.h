// The base of the room service's classes that have a text form for logs.
#pragma once

#include "transport/Values.h"

namespace RoomService::Common {

class ToString {
public:
    virtual ~ToString() = default;

    // The name of the object's class, without its namespaces.
    virtual JString typeToString() const;
    // Appends the text form to `text` and returns it.
    virtual JString& toString(JString& text, bool withTypes = false) const = 0;

    // A derived class that overrides the form above keeps this one with `using ToString::toString`.
    JString toString(bool withTypes = false) const {
        JString text;
        return toString(text, withTypes);
    }
};

}  // namespace RoomService::Common
