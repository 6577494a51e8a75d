/*
 * Runs a program with one end of a socket pair as its input and output, and talks to it in lines
 * through the other end. The constructor forks, and the remaining methods use the process number
 * or the channel. Figures on memory and processor time come from /proc, so they must be read
 * before the process is reaped. Once wait has stored a status, signal does nothing and wait
 * returns the stored value.
 */
#include "tests/support/ChildProcess.h"

#include <array>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include "tests/support/Eventually.h"

namespace {

constexpr int kSignalledBase = 128;
constexpr int kNotStarted = 127;

// Changed names are left out of the inherited entries and added afterwards, so none appears twice:
// A=1 and B=1 with the changes A="" and B="2" give just B=2.
std::vector<std::string> environmentWith(const ChildProcess::Environment& changes) {
    std::vector<std::string> entries;
    for (char** inherited = environ; *inherited; ++inherited) {
        const std::string entry = *inherited;
        if (!changes.contains(entry.substr(0, entry.find('=')))) entries.push_back(entry);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) entries.emplace_back(name).append("=").append(value);
    }
    return entries;
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// null at the end is what exec stops at.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string programPath(const std::string& name) {
    return ZELVANE_BIN_DIR "/" + name;
}

ChildProcess::ChildProcess(std::vector<std::string> command, const Environment& environment, Errors errors) {
    // A socket in place of pipes, because writing to a dead program must not kill the test.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    channel = FileDescriptor(ends[0]);
    // Only the child may keep this end: while the parent held a copy, reading would not come to an
    // end when the program dies.
    const FileDescriptor childEnd(ends[1]);

    // All memory is allocated before the fork, because another thread may hold the allocator's
    // lock at that moment, and in the child nobody would release it.
    std::vector<std::string> variables = environmentWith(environment);
    const std::vector<char*> arguments = pointersTo(command);
    const std::vector<char*> variablePointers = pointersTo(variables);

    pid = fork();
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (pid > 0) return;

    // The signal comes when the thread that forked ends, not just the whole test, so that thread
    // has to outlive the program.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(childEnd.get(), STDIN_FILENO);
    dup2(childEnd.get(), STDOUT_FILENO);
    if (errors == Errors::ReadAsOutput) dup2(childEnd.get(), STDERR_FILENO);
    // A socket that another thread has only just accepted is not yet marked to be closed.
    close_range(STDERR_FILENO + 1, ~0U, 0);
    execvpe(arguments[0], arguments.data(), variablePointers.data());
    // Reached only if exec fails. Unlike exit, this runs no exit handlers of the test and flushes
    // none of its buffers a second time.
    _exit(kNotStarted);
}

ChildProcess::~ChildProcess() {
    signal(SIGKILL);
    wait();
}

void ChildProcess::writeLine(const std::string& line) {
    const std::string text = line + '\n';
    send(channel.get(), text.data(), text.size(), MSG_NOSIGNAL);
}

void ChildProcess::closeInput() {
    // Only the sending side closes, so output that the program still writes can be read.
    shutdown(channel.get(), SHUT_WR);
}

std::optional<std::string> ChildProcess::readLine() {
    // One read may bring part of a line or several: after "a\nb" this returns "a" and keeps "b"
    // for the next call.
    while (unread.find('\n') == std::string::npos) {
        pollfd readable{channel.get(), POLLIN, 0};
        if (poll(&readable, 1, std::chrono::milliseconds(kPatience).count()) == 0) {
            throw std::runtime_error("the program has stopped answering");
        }
        std::array<char, 16384> buffer;
        const ssize_t size = read(channel.get(), buffer.data(), buffer.size());
        if (size <= 0) return std::nullopt;
        unread.append(buffer.data(), static_cast<std::size_t>(size));
    }
    std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    return line;
}

std::int64_t ChildProcess::residentBytes() const {
    std::int64_t allPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/" + std::to_string(pid) + "/statm") >> allPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

double ChildProcess::cpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name in parentheses may hold blanks; the state and the fields after it follow its end.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // Skips the state and the ten fields after it, up to the page fault counts; user and system
    // time come next, in clock ticks.
    for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
    std::int64_t user = 0;
    std::int64_t system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::int64_t ChildProcess::peakResidentBytes() const {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        std::int64_t kilobytes = 0;
        if (std::sscanf(line.c_str(), "VmHWM: %" SCNd64, &kilobytes) == 1) return kilobytes << 10;
    }
    return 0;
}

void ChildProcess::signal(int number) {
    // A reaped process number may already belong to another process.
    if (!status) kill(pid, number);
}

int ChildProcess::wait() {
    if (status) return *status;
    int result = 0;
    if (!eventually([&] { return waitpid(pid, &result, WNOHANG) != 0; }, [] {})) {
        signal(SIGKILL);
        waitpid(pid, &result, 0);
    }
    // A program killed by SIGKILL, number 9, gives 137.
    status = WIFEXITED(result) ? WEXITSTATUS(result) : kSignalledBase + WTERMSIG(result);
    return *status;
}
