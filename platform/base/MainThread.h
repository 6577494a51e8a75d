// How work that finishes elsewhere, or must not run at once, gets back to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace main_thread {

// Queues `task` for the next frame. Any thread may call this.
void post(std::function<void()> task);

// Runs, in order, what was queued before the call. The frame loop calls it once a frame.
void drain();

}  // namespace main_thread

// Held by an object that hands out callbacks: those it guards do nothing once the object is gone.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // The result may be copied on any thread, but called only on the main one.
    template <typename Callback>
    auto guard(Callback callback) const {
        return [alive = std::weak_ptr(token), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    // Cancels every callback guarded so far.
    void renew() { token = std::make_shared<char>(); }

private:
    std::shared_ptr<char> token = std::make_shared<char>();
};
