// Where the network code's words go: progress lines to the debug log, the client's own log nowhere.
#pragma once

#include <utility>

#include "base/Log.h"
#include "transport/Values.h"

class OutputListener {
public:
    template <typename... Args>
    void writeLine(fmt::format_string<Args...> format, Args&&... args) const {
        if (logging::isVerbose())
            logging::debug("writeLine: {}", fmt::format(format, std::forward<Args>(args)...));
    }

    void debugReturn(const RoomService::Common::JString& /*text*/) const {}
};
