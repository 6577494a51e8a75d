// zelvane-load: fills a server with rooms of two, in each of which a move is made every second,
// and times the moves from one player's send to the other's receipt. Or it leaves rooms standing, each
// with the seat of a creator who hung up, for a measure of what a server at rest costs.

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bench/load/Churner.h"
#include "bench/load/Player.h"
#include "transport/Descriptors.h"
#include "transport/TransportPeer.h"

namespace load {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kRoomsFilledAtOnce = 32;
// The server limits what one address holds, so on loopback the players come from many, as from many homes.
constexpr std::size_t kRoomsPerAddress = 4;
constexpr std::size_t kHostsPerNetwork = 250;
constexpr auto kLongestStall = 15s;
constexpr auto kWaitForStragglers = 5s;
// As long as the server keeps a seat.
constexpr auto kStandingSeat = 10min;

class Run {
public:
    Run(Target chosen, std::size_t roomCount, bool standing, int churnPerSecond)
        : target(std::move(chosen)), standing(standing) {
        while (rooms.size() < roomCount) rooms.emplace_back(*this, sourceOf(rooms.size()));
        if (churnPerSecond > 0) churner.emplace(target, churnSource(), churnPerSecond);
    }

    void fillRooms() {
        const auto seatKept =
            standing ? std::chrono::milliseconds(kStandingSeat) : std::chrono::milliseconds{};
        for (std::size_t started = 0; filled < rooms.size();) {
            for (; started < std::min(rooms.size(), filled + kRoomsFilledAtOnce); ++started) {
                rooms[started].creator.enterRoom({}, seatKept);
            }
            if (io.run_one_for(kLongestStall) == 0) throw std::runtime_error("the server does not answer");
        }
    }

    // The rooms' turns are spread evenly over each second.
    void play(std::size_t seconds) {
        const Clock::time_point start = Clock::now();
        const auto spacing = Clock::duration(1s) / static_cast<Clock::rep>(rooms.size());
        if (churner) churner->start();
        for (; sent < seconds * rooms.size(); ++sent) {
            io.run_until(start + spacing * static_cast<Clock::rep>(sent));
            io.poll();
            rooms[sent % rooms.size()].takeTurn();
        }
        const Clock::time_point patience = Clock::now() + kWaitForStragglers;
        while (delays.size() < sent && Clock::now() < patience) io.run_one_until(patience);
    }

    // False when anything was lost.
    bool report() {
        std::ranges::sort(delays);
        const std::size_t lost = sent - std::min(sent, delays.size());
        const std::string churned = churner ? fmt::format(R"(, "churned": {})", churner->answered()) : "";
        fmt::print(R"({{"players": {}, "sent": {}, "lost": {}, "p50_ms": {:.3f}, "p99_ms": {:.3f}{}}})"
                   "\n",
                   2 * rooms.size(), sent, lost, percentileMs(50), percentileMs(99), churned);
        std::fflush(stdout);
        return lost == 0;
    }

private:
    bool isOnLoopback() const {
        asio::error_code notNumeric;
        const auto server = asio::ip::make_address(target.nameServer.host, notNumeric);
        return !notNumeric && server.is_loopback() && server.is_v4();
    }

    // 127.1.0.1 for the first rooms, then 127.1.0.2 and so on.
    asio::ip::address sourceOf(std::size_t room) const {
        if (!isOnLoopback()) return {};
        const std::size_t home = room / kRoomsPerAddress;
        return asio::ip::address_v4(
            asio::ip::address_v4::bytes_type{127, 1, static_cast<unsigned char>(home / kHostsPerNetwork),
                                             static_cast<unsigned char>(1 + home % kHostsPerNetwork)});
    }

    struct Room final : Player::Observer {
        Room(Run& run, const asio::ip::address& source)
            : run(run),
              creator(run.io, run.target, *this, source),
              joiner(run.io, run.target, *this, source) {}

        void takeTurn() {
            (turns++ % 2 == 0 ? creator : joiner).move();
            creator.pingIfIdle();
            joiner.pingIfIdle();
        }

        void onSeated(Player& player) override {
            if (run.standing) {
                ++run.filled;
                return creator.hangUp();
            }
            if (&player == &creator) return joiner.enterRoom(creator.roomName());
            ++run.filled;
        }

        void onMove(Clock::duration delay) override { run.delays.push_back(delay); }

        // Once play has begun, a failure shows as lost moves.
        void onFailure(const std::string& reason) override {
            if (run.filled < run.rooms.size()) throw std::runtime_error(reason);
        }

        Run& run;
        Player creator;
        Player joiner;
        int turns = 0;
    };

    // Apart from the players'.
    asio::ip::address churnSource() const {
        return isOnLoopback() ? asio::ip::make_address("127.0.0.2") : asio::ip::address{};
    }

    double percentileMs(std::size_t percent) const {
        if (delays.empty()) return 0;
        return std::chrono::duration<double, std::milli>(delays[delays.size() * percent / 100]).count();
    }

    const Target target;
    const bool standing;
    asio::io_context io{1};
    std::deque<Room> rooms;
    std::size_t filled = 0;
    std::size_t sent = 0;
    std::deque<Clock::duration> delays;
    std::optional<Churner> churner;
};

Target parseTarget(const std::string& server, const std::string& fingerprint) {
    const auto address = RoomService::Transport::Address::parse(server);
    if (!address) throw std::runtime_error("--server must be HOST:PORT");
    const auto digest = RoomService::Transport::parseFingerprint(fingerprint);
    if (!digest && !fingerprint.empty()) throw std::runtime_error("--fingerprint must be 64 hex digits");
    return {*address, digest.value_or("")};
}

}  // namespace
}  // namespace load

int main(int argc, char** argv) {
    CLI::App app("Measures how a room server relays moves. The last line is the result as JSON.",
                 "zelvane-load");
    std::string server;
    std::string fingerprint;
    int players = 0;
    int seconds = 0;
    int standingRooms = 0;
    int churn = 0;
    app.add_option("--server", server, "The name server")->type_name("HOST:PORT")->required();
    auto* playing = app.add_option("--players", players, "How many players, two to a room")->type_name("N");
    app.add_option("--seconds", seconds, "How long to play once every room is full")->type_name("S");
    app.add_option("--churn", churn,
                   "Also connect and leave N times a second during play, from 127.0.0.2 on loopback: a TLS "
                   "handshake and a question to the name server each, and a stay of up to 2 s")
        ->type_name("N")
        ->capture_default_str();
    auto* resting =
        app.add_option("--standing-rooms", standingRooms,
                       "Instead: make so many rooms, whose creators hang up and keep their seats, "
                       "and end")
            ->type_name("N");
    playing->excludes(resting);
    app.add_option("--fingerprint", fingerprint, "The certificate of a server on another machine")
        ->type_name("HEX");
    try {
        app.parse(argc, argv);
        if (churn < 0) throw std::runtime_error("--churn must be at least 0");
        RoomService::Transport::allowAllDescriptors();
        if (standingRooms > 0) {
            load::Run run(load::parseTarget(server, fingerprint), standingRooms, true, 0);
            run.fillRooms();
            fmt::print("{} rooms stand\n", standingRooms);
            return EXIT_SUCCESS;
        }
        if (players < 2 || players % 2 != 0)
            throw std::runtime_error("--players must be even and at least 2, or give --standing-rooms");
        if (seconds < 1) throw std::runtime_error("--seconds must be at least 1");

        load::Run run(load::parseTarget(server, fingerprint), players / 2, false, churn);
        run.fillRooms();
        fmt::print("{} players are seated\n", players);
        std::fflush(stdout);
        run.play(seconds);
        return run.report() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zelvane-load: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
