/*
 * Finds an object's class name at run time, cutting off everything up to the last colon.
 */
#include "transport/ToString.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace RoomService::Common {

JString ToString::typeToString() const {
    const char* mangled = typeid(*this).name();
    // The demangler allocates with malloc; if it fails, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
    const JString name = readable ? readable.get() : mangled;
    const std::size_t colon = name.rfind(':');
    return colon == JString::npos ? name : name.substr(colon + 1);
}

}  // namespace RoomService::Common
