// zelvane-server: the room service as a program of its own.

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "server/RoomServer.h"
#include "transport/Descriptors.h"

namespace {

using namespace RoomService;

constexpr std::size_t kMegabyte = 1 << 20;
// A terabyte, far beyond any machine's memory and far from overflowing a count of bytes.
constexpr std::size_t kMostMegabytes = 1 << 20;

// XDG_DATA_HOME counts if it is an absolute path; unset, empty or relative, it gives way to HOME.
// With HOME=/home/ann the result is /home/ann/.local/share/zelvane/server. Throws when neither can
// be used.
std::filesystem::path defaultDataDir() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value != nullptr ? value : "");
    };
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "zelvane/server";
    if (const auto home = folderIn("HOME"); !home.empty()) return home / ".local/share/zelvane/server";
    throw std::runtime_error("there is no home folder to keep the certificate in: give --data-dir");
}

// Ties each option to a field of `settings`, which must therefore outlive the parsing. The
// defaults shown in the help are read from the fields while this runs, so `settings` must hold
// them already.
void describeOptions(CLI::App& app, Server::Settings& settings) {
    app.add_option("--listen", settings.listenAddress,
                   "Where to listen; 0.0.0.0 or :: lets other machines in")
        ->type_name("ADDRESS")
        ->capture_default_str();
    app.add_option(
           "--port", settings.port,
           "The name server's port; the master is 3 below it, the game server 2 below; 0 picks free ports")
        ->type_name("N")
        ->capture_default_str();
    app.add_option("--public-host", settings.publicHost, "The name under which players reach this machine")
        ->type_name("NAME");
    app.add_option("--data-dir", settings.dataDir, "Where a certificate of the server's own making is kept")
        ->type_name("DIR");
    auto* certificate =
        app.add_option("--cert", settings.certificateFile, "A certificate chain (PEM)")->type_name("FILE");
    auto* key = app.add_option("--key", settings.keyFile, "The certificate's key (PEM)")->type_name("FILE");
    // Each needs the other, so giving just one of the two files is an error of the command line,
    // found before the server starts.
    certificate->needs(key);
    key->needs(certificate);
    app.add_option("--max-players", settings.maxPlayers, "How many players may be connected")
        ->type_name("N")
        ->capture_default_str();
    // Set through a function because the option counts megabytes and the field bytes: 64 becomes
    // 67,108,864. The range is checked before the function runs, so the product cannot overflow,
    // and the default is divided back into megabytes for the help.
    app.add_option_function<std::size_t>(
           "--max-memory", [&settings](std::size_t megabytes) { settings.maxMemory = megabytes * kMegabyte; },
           "Megabytes that the server may hold for rooms and players: properties, seats, connections and "
           "output that waits for them; the last quarter goes to addresses that hold little")
        ->check(CLI::Range(std::size_t{1}, kMostMegabytes))
        ->type_name("MB")
        ->default_str(std::to_string(settings.maxMemory / kMegabyte));

    Server::AddressLimits& each = settings.perAddress;
    // Used for the plain counts, which differ in name, field and text alone. The limits on entries
    // into a room lie in `settings` itself but join the same group of the help.
    const auto perAddress = [&](const char* name, int& value, const char* what) {
        app.add_option(name, value, what)->type_name("N")->capture_default_str()->group("From one address");
    };
    perAddress("--connections-per-address", each.connections,
               "Connections open at once, authenticated or not");
    perAddress("--players-per-address", each.players,
               "Authenticated connections to the master and game server");
    perAddress("--rooms-per-address", each.rooms, "Rooms made and not yet left to others");
    perAddress("--seats-per-address", each.seats,
               "Seats promised, active and inactive, with the companions named with them; one that keeps "
               "taking seats and leaving them at once is refused for a while");
    perAddress("--connection-burst", each.connectionBurst, "New connections, and TLS handshakes, at once");
    perAddress("--connections-per-second", each.connectionsPerSecond,
               "New connections a second after a burst");
    perAddress("--address-request-burst", each.requestBurst,
               "What its sessions may ask at once; a request costs 1, and 1 more for every KB it "
               "brings or makes the server send and for every other client that it reaches");
    perAddress("--address-requests-per-second", each.requestsPerSecond,
               "What its sessions may ask a second after a burst");
    perAddress("--room-entry-burst", settings.roomEntryBurst, "Entries into one room at once");
    app.add_option("--room-entries-per-second", settings.roomEntriesPerSecond,
                   "Entries into one room a second after a burst")
        ->type_name("N")
        ->capture_default_str()
        ->group("From one address");
    app.add_option_function<std::size_t>(
           "--unread-per-address",
           [&settings](std::size_t megabytes) { settings.unreadPerAddress = megabytes * kMegabyte; },
           "Megabytes that its connections together may be sent and not read")
        ->check(CLI::Range(std::size_t{1}, kMostMegabytes))
        ->type_name("MB")
        ->default_str(std::to_string(settings.unreadPerAddress / kMegabyte))
        ->group("From one address");
    // A negative number or 0 passes the parser here and is refused by checkSettings. The default
    // is shown in whole seconds, with a fraction cut off.
    app.add_option_function<int>(
           "--silence", [&settings](int seconds) { settings.longestSilence = std::chrono::seconds(seconds); },
           "Seconds after which a connection in no room that says nothing is closed")
        ->type_name("SECONDS")
        ->default_str(std::to_string(
            std::chrono::duration_cast<std::chrono::seconds>(settings.longestSilence).count()));
}

// One line on the first setting that cannot work.
void checkSettings(const Server::Settings& settings) {
    // Runs after the parsing, so it sees given values and defaults alike. The first bad value
    // throws, so the order of the list decides which is named: with --max-players 0 and
    // --seats-per-address 0, the message speaks of --max-players.
    const Server::AddressLimits& each = settings.perAddress;
    for (const auto& [name, value] :
         {std::pair{"--max-players", settings.maxPlayers},
          std::pair{"--connections-per-address", each.connections},
          std::pair{"--players-per-address", each.players}, std::pair{"--rooms-per-address", each.rooms},
          std::pair{"--seats-per-address", each.seats},
          std::pair{"--address-request-burst", each.requestBurst},
          std::pair{"--address-requests-per-second", each.requestsPerSecond},
          std::pair{"--connection-burst", each.connectionBurst},
          std::pair{"--connections-per-second", each.connectionsPerSecond},
          std::pair{"--room-entry-burst", settings.roomEntryBurst}}) {
        if (value < 1) throw std::runtime_error(fmt::format("{} must be at least 1", name));
    }
    // The counts above need 1, but this rate just has to be above 0. The test is negated so that a
    // NaN, for which every such comparison is false, would be refused as well.
    if (!(settings.roomEntriesPerSecond > 0))
        throw std::runtime_error("--room-entries-per-second must be more than 0");
    // Compared in bytes, while the message speaks of the megabytes that the option takes.
    if (settings.unreadPerAddress < kMegabyte)
        throw std::runtime_error("--unread-per-address must be at least 1");
    if (settings.longestSilence < std::chrono::seconds(1))
        throw std::runtime_error("--silence must be at least 1");
}

// Returns once SIGTERM or SIGINT has arrived. The server is a local, so returning is also what
// destroys it, before main ends.
void serveUntilSignalled(const Server::Settings& settings) {
    // Blocked before the server's thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Whoever started the server may stop reading its output after the first line.
    std::signal(SIGPIPE, SIG_IGN);

    const Server::RoomServer server(settings);
    // Printed after the server has been constructed, so that whoever waits for this line learns
    // where to connect even when port 0 left the choice open.
    fmt::print("listening on {} fingerprint {}\n", server.address(), server.fingerprint());
    // Output to a pipe or a file is buffered in blocks, so without the flush the line could sit
    // unseen for as long as the wait below lasts.
    std::fflush(stdout);
    int received = 0;
    // sigwait needs the signals blocked, as they are above. Which of the two came makes no
    // difference, so `received` is not looked at.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The room service of Zelvane: name server, master and game server in one process.",
                 "zelvane-server");
    Server::Settings settings;
    describeOptions(app, settings);
    // Whatever fails from here on, whether a bad option, a bad setting or a server that cannot
    // start, ends as one line on stderr and a failing exit code, provided that it throws a
    // std::exception.
    try {
        app.parse(argc, argv);
        checkSettings(settings);
        // With a certificate given, no folder is looked up, so a machine without HOME can still
        // run the server in that case; otherwise defaultDataDir may throw.
        if (settings.dataDir.empty() && settings.certificateFile.empty()) settings.dataDir = defaultDataDir();
        Transport::allowAllDescriptors();
        serveUntilSignalled(settings);
    } catch (const CLI::Success& help) {
        // A request for help also arrives as an exception. It derives from std::exception, so this
        // handler has to come first, or the help would be reported as a failure.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zelvane-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
