/*
 * Starts Xvfb and a single xdotool that serves all commands, and reads pixels straight from the
 * file the server draws into. The members are made in the order of their declaration, which
 * matters: the display's number comes from the server's output, and xdotool needs that display in
 * its environment.
 */
#include "tests/support/VirtualScreen.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>

namespace {

constexpr std::size_t kPixelBytes = sizeof(std::uint32_t) * VirtualScreen::kSide * VirtualScreen::kSide;
constexpr std::uint32_t kColorBits = 0xFFFFFF;

// It complains of each display that is taken, and then prints the number of a free one.
std::string displayOf(ChildProcess& server) {
    std::string complaints;
    while (const auto line = server.readLine()) {
        // A line of digits alone is the number: 99 becomes :99. Other lines are kept for the error
        // message.
        if (!line->empty() && line->find_first_not_of("0123456789") == std::string::npos) return ":" + *line;
        complaints += '\n' + *line;
    }
    throw std::runtime_error("Xvfb did not start" + complaints);
}

}  // namespace

VirtualScreen::VirtualScreen()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{0}x{0}x24", kSide), "-fbdir",
              folder.path(), "-nolisten", "tcp", "-noreset", "-nocursor"},
             {}, ChildProcess::Errors::ReadAsOutput),
      display(displayOf(server)),
      hands({"xdotool", "-"}, environment()) {
    // The server draws into this file: a header, then the rows.
    const std::filesystem::path path = folder / "Xvfb_screen0";
    const std::size_t size = std::filesystem::file_size(path);
    const FileDescriptor descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // Shared, so that what the server draws later shows up here. The mapping outlasts the
    // descriptor.
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED, descriptor.get(), 0);
    if (mapped == MAP_FAILED) throw std::runtime_error("cannot read the screen of Xvfb");
    file = {static_cast<std::byte*>(mapped), size};
    // The rows are the last 1136 * 1136 * 4 = 5,161,984 bytes, so the length of the header need
    // not be known.
    pixels = reinterpret_cast<const std::uint32_t*>(file.last(kPixelBytes).data());
}

VirtualScreen::~VirtualScreen() {
    munmap(file.data(), file.size());
    // xdotool leaves at the end of its input, while the display it is connected to is still there.
    hands.closeInput();
    hands.wait();
    server.signal(SIGTERM);  // So that it removes its socket.
    server.wait();
}

ChildProcess::Environment VirtualScreen::environment() const {
    return {{"DISPLAY", display},
            {"SDL_VIDEODRIVER", "x11"},
            {"SDL_RENDER_DRIVER", "software"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},  // Or it would talk to the real desktop.
            {"LANGUAGE", "en"}};
}

void VirtualScreen::perform(const std::string& command) {
    // xdotool works through its lines in order and prints an answer to the second, so that answer
    // shows that the first is done.
    hands.writeLine(command + "\ngetmouselocation");
    if (!hands.readLine()) throw std::runtime_error("xdotool failed at: " + command);
}

bool VirtualScreen::showsAnything() const {
    for (int x = 0; x < kSide; ++x) {
        if (pixel(x, kSide / 2) != 0) return true;
    }
    return false;
}

std::uint32_t VirtualScreen::pixel(int x, int y) const {
    return pixels[y * kSide + x] & kColorBits;
}
