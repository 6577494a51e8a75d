/*
 * Keeps the process-wide logger, made on first use, and sets thresholds after checking their
 * range.
 */
#include "transport/Logger.h"

namespace RoomService::Common {

Logger& Logger::global() {
    static Logger logger;
    return logger;
}

bool Logger::setDebugOutputLevel(DebugLevel level) {
    if (level < DebugLevel::Off || level > DebugLevel::All) return false;
    threshold = level;
    return true;
}

}  // namespace RoomService::Common
