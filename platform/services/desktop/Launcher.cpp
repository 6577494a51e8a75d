/*
 * Checks and builds addresses, and starts the desktop's opener on them. A failure to start is
 * known at once, a failure of the program only when it exits, and both reach the caller through
 * the main thread's queue.
 */
#include "services/desktop/Launcher.h"

#include <algorithm>
#include <array>
#include <thread>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/MainThread.h"
#include "engine/io/Http.h"

namespace desktop {

// Bytes are compared unsigned, so those of UTF-8 letters pass. The schemes must be in lower case,
// and an empty address fails for want of one.
bool isLaunchable(const std::string& address) {
    const bool isPlain = std::ranges::all_of(address, [](unsigned char byte) { return byte > ' '; });
    return isPlain && (address.starts_with("http://") || address.starts_with("https://") ||
                       address.starts_with("mailto:"));
}

// Only the last "@" stays as it is: "a@b@c" becomes "a%40b@c". Encoding keeps an "&" in the
// subject from starting another field.
std::string mailAddress(const std::string& recipient, const std::string& subject, const std::string& body) {
    using engine::http::formEncode;
    const std::size_t at = recipient.rfind('@');
    const std::string mailbox = at == std::string::npos ? formEncode(recipient)
                                                        : formEncode(recipient.substr(0, at)) + '@' +
                                                              formEncode(recipient.substr(at + 1));
    return fmt::format("mailto:{}?subject={}&body={}", mailbox, formEncode(subject), formEncode(body));
}

void launchWithDesktop(const std::string& address, const std::function<void()>& onFailure) {
    std::string program = "xdg-open";
    std::string argument = address;
    // The argument list wants writable characters, hence the local copies, and ends with a null.
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return main_thread::post(onFailure);
    }
    // Detached, because the program may stay for as long as the browser does.
    std::thread([child, onFailure] {
        int status = 0;
        // Waiting also clears away the ended child. A status other than 0 covers both an error
        // code and death by a signal.
        if (waitpid(child, &status, 0) == child && status != 0) main_thread::post(onFailure);
    }).detach();
}

}  // namespace desktop
