// One background thread that does its jobs in order. Jobs not begun when it is destroyed are dropped.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class Worker {
public:
    Worker();

    void post(std::function<void()> job);
    void waitUntilIdle();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    // The job at the front stays there while it runs.
    std::deque<std::function<void()>> jobs;
    std::jthread thread;
};

}  // namespace engine
