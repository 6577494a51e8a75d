// For programs that hold thousands of connections.
#pragma once

#include <sys/resource.h>

namespace RoomService::Transport {

// Raises the process's limit on open files as far as it is allowed to.
inline void allowAllDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace RoomService::Transport
