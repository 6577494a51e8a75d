// Holds a plugin's listener, and makes sure that it is called in a later frame and on the main thread.
#pragma once

#include "base/MainThread.h"

// Meant for static storage: a queued answer refers to its slot.
template <typename Listener>
struct ListenerSlot {
    template <typename Method, typename... Args>
    void tell(Method method, Args... args) const {
        main_thread::post([this, method, args...] {
            if (listener) (listener->*method)(args...);
        });
    }

    Listener* listener = nullptr;
};
