// Hands an address to the user's browser or mail program.
#pragma once

#include <functional>
#include <string>

namespace desktop {

// Calls `onFailure`, on the main thread, if no program took the address.
using Launcher = std::function<void(const std::string& address, const std::function<void()>& onFailure)>;

// Only http, https and mailto addresses, without blanks or control characters, may be launched.
bool isLaunchable(const std::string& address);

std::string mailAddress(const std::string& recipient, const std::string& subject, const std::string& body);

// The desktop's Launcher. The address is one argument of xdg-open, and passes through no command line.
void launchWithDesktop(const std::string& address, const std::function<void()>& onFailure);

}  // namespace desktop
