#include "base/MainThread.h"

#include <mutex>
#include <vector>

#include "base/Immortal.h"

namespace main_thread {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

// Never destroyed, because a worker may still post while the program ends.
Queue& queue() {
    static Immortal<Queue> instance;
    return *instance;
}

}  // namespace

void post(std::function<void()> task) {
    const std::scoped_lock lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
}

void drain() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(queue().mutex);
        due.swap(queue().tasks);
    }
    for (const auto& task : due) task();
}

}  // namespace main_thread
