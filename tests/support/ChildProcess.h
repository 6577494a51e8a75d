// A program run by a test, spoken to in lines. It dies with this object, or with the test if that crashes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/FileDescriptor.h"

// The full path of one of the project's programs.
std::string programPath(const std::string& name);

// The address sanitizer, which the project's programs are built with when the tests are, keeps what was freed
// in a quarantine of its own, which counts as resident.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kResidentSizeTellsWhatIsHeld = false;
#else
inline constexpr bool kResidentSizeTellsWhatIsHeld = true;
#endif

class ChildProcess {
public:
    // Added to the test's own. An empty value removes the variable.
    using Environment = std::map<std::string, std::string>;
    enum class Errors { Shown, ReadAsOutput };

    // The first word of `command` is a path, or a name to look for in PATH.
    explicit ChildProcess(std::vector<std::string> command, const Environment& environment = {},
                          Errors errors = Errors::Shown);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void writeLine(const std::string& line);
    void closeInput();
    // Nothing at the end of the output. Throws when the program stays silent for too long.
    std::optional<std::string> readLine();

    pid_t id() const { return pid; }
    std::int64_t residentBytes() const;
    // The most that it has been, since it started.
    std::int64_t peakResidentBytes() const;
    // The processor time that it has spent, in user and system mode together.
    double cpuSeconds() const;

    void signal(int number);
    // The exit status, or 128 plus the number of the signal that ended it. One that hangs is killed.
    int wait();

private:
    FileDescriptor channel;
    std::string unread;
    pid_t pid = -1;
    std::optional<int> status;
};
