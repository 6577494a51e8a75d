// Storage for an object that lasts the whole run. It is never destroyed, so the order in which
// statics end cannot matter:  static Immortal<Thing> thing;  return thing.get();
#pragma once

#include <utility>

template <typename T>
class Immortal {
public:
    template <typename... Args>
    explicit Immortal(Args&&... args) : value(std::forward<Args>(args)...) {}
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;
    ~Immortal() {}  // A union does not destroy its member.

    T* get() { return &value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    union {
        T value;
    };
};
