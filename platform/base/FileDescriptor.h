// Owns an open file or socket.
#pragma once

#include <utility>

#include <unistd.h>

// Passes a descriptor from holder to holder so that one object closes it, with -1 standing for
// none. Assignment swaps with its by-value argument, whose destructor then closes the descriptor
// held before.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (isOpen()) close(descriptor);
    }

    bool isOpen() const { return descriptor >= 0; }
    int get() const { return descriptor; }

private:
    int descriptor;
};
