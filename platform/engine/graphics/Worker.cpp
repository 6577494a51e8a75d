#include "engine/graphics/Worker.h"

#include <SDL_thread.h>

namespace engine {

Worker::Worker() : thread([this](const std::stop_token& stop) { work(stop); }) {}

void Worker::post(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_all();
}

void Worker::waitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty(); });
}

void Worker::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs.front());
        lock.unlock();
        job();
        lock.lock();
        jobs.pop_front();
        changed.notify_all();
    }
    // SDL keeps its last error for each thread, and frees it only for threads that it started itself.
    SDL_TLSCleanup();
}

}  // namespace engine
