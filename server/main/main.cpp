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

std::filesystem::path defaultDataDir() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value != nullptr ? value : "");
    };
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "zelvane/server";
    if (const auto home = folderIn("HOME"); !home.empty()) return home / ".local/share/zelvane/server";
    throw std::runtime_error("there is no home folder to keep the certificate in: give --data-dir");
}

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
    certificate->needs(key);
    key->needs(certificate);
    app.add_option("--max-players", settings.maxPlayers, "How many players may be connected")
        ->type_name("N")
        ->capture_default_str();
}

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
    fmt::print("listening on {} fingerprint {}\n", server.address(), server.fingerprint());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The room service of Zelvane: name server, master and game server in one process.",
                 "zelvane-server");
    Server::Settings settings;
    describeOptions(app, settings);
    try {
        app.parse(argc, argv);
        if (settings.maxPlayers < 1) throw std::runtime_error("--max-players must be at least 1");
        if (settings.dataDir.empty() && settings.certificateFile.empty()) settings.dataDir = defaultDataDir();
        Transport::allowAllDescriptors();
        serveUntilSignalled(settings);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zelvane-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
