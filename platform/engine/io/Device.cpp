#include "engine/io/Device.h"

#include <cstdlib>
#include <string_view>

#include "engine/Clock.h"

namespace engine::device {

std::string languageCode() {
    // The order in which translated programs on this system consult them.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || *value == '\0') continue;
        const std::string_view locale = value;
        const std::string_view code =
            locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        return code.size() == 2 ? std::string(code) : "en";
    }
    return "en";
}

std::chrono::microseconds currentTime() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::wallTime().time_since_epoch());
}

}  // namespace engine::device
