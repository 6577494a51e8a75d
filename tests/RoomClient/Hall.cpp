/*
 * Runs game clients against a room server in the same process and turns their callbacks into lines
 * of text that tests wait for. The Hall owns the server and the guests, and its waits run the
 * guests' logic, so callbacks arrive while a wait is pumping. What a callback reports goes through
 * hear, which stores the line in heard and then calls react. waitFor looks a line up in heard and
 * consumes the list up to it.
 */
#include "tests/RoomClient/Hall.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "tests/support/Eventually.h"

using namespace std::chrono_literals;

Guest::Guest(JString id, const RoomServiceSettings& settings, NetworkLogic::Venue venue)
    : id(std::move(id)), lobby(venue.lobbyName), logic(settings) {
    // The lobby name was taken in the initializer list, because venue is moved from here on and
    // can't be read again.
    logic.setVenue(std::move(venue));
    logic.registerForStateUpdates(this);
}

void Guest::create(const JString& name, int bet, std::uint8_t seats, int playerTtlMs) {
    // True is not yet a room: the server's verdict comes later, as a "create returns" line.
    EXPECT_TRUE(
        logic.opCreateRoom(name, lobby, seats, {{"bet", bet}, {"unlisted", 1}}, {"bet"}, playerTtlMs));
}

bool Guest::hasHeard(const std::string& line) const {
    return std::ranges::find(heard, line) != heard.end();
}

std::string Guest::seats() {
    auto players = room().getPlayers();
    // Sorted by number, so that the text doesn't depend on the order in which the room hands out
    // its players.
    std::ranges::sort(players, {}, &Player::getNumber);
    std::string text;
    for (const Player* player : players) {
        text += fmt::format("{}{}{}{}", text.empty() ? "" : " ", player->getNumber(),
                            player->getIsMasterClient() ? "*" : "", player->getIsInactive() ? "?" : "");
    }
    return text;
}

std::string Guest::roomList() const {
    std::string text;
    for (const auto& listed : client.getRoomList()) {
        text += fmt::format("[{} {}/{} {}]", listed->getName(), listed->getPlayerCount(),
                            listed->getMaxPlayers(), listed->getCustomProperties().toString());
    }
    return text;
}

void Guest::hear(const std::string& line) {
    // Stored before react runs, so a react that searches heard finds the line that triggered it.
    heard.push_back(line);
    react(line);
}

void Guest::hearOutcome(const char* request, int errorCode) {
    hear(fmt::format("{} returns {}", request, errorCode));
}

void Guest::stateUpdate(State state) {
    // Indexed by the numeric value of State, so the order must match the enum: value 2 gives
    // "Connected", value 10 "InLobby". A value past the end makes at() throw.
    constexpr std::array kNames{"Initialized",  "Connecting",  "Connected", "JoiningRoom",
                                "InRoom",       "LeavingRoom", "LeftRoom",  "Disconnecting",
                                "Disconnected", "LeftLobby",   "InLobby"};
    if (state == State::Connected) {
        // wantsRejoin is not cleared here, so it applies to each later connection too, until a
        // test resets it.
        if (wantsRejoin) logic.opRejoinLastRoom();
        client.opJoinLobby(lobby, RoomService::LobbyType::Sql);
    }
    hear(kNames.at(static_cast<std::size_t>(state)));
}

void Guest::onReceiveEvent(int sender, std::uint8_t code, const Object& content) {
    hear(fmt::format("event {} from {}: {}", code, sender, content.toString()));
}

void Guest::onJoinRoom(int playerNr, const JVector<int>&, const Player& player) {
    EXPECT_EQ(player.getNumber(), playerNr);
    hear(player.getName() + " came");
}

void Guest::onOtherLeaveRoom(int playerNr, bool isInactive) {
    hear(fmt::format("{} {}", playerNr, isInactive ? "dropped" : "left"));
}

void Guest::onJoinRoomReturn(int, const Hashtable&, const Hashtable&, int errorCode, const JString&) {
    hearOutcome("join", errorCode);
}

void Guest::onJoinRandomRoomReturn(int, const Hashtable&, const Hashtable&, int errorCode, const JString&) {
    hearOutcome("random", errorCode);
}

void Guest::onCreateRoomReturn(int, const Hashtable&, const Hashtable&, int errorCode, const JString&) {
    hearOutcome("create", errorCode);
}

// Port 0 lets the system pick a free port, so the address is known only once the server exists.
// Server must therefore stay declared ahead of settings, which reads it.
Hall::Hall()
    : server(std::make_unique<RoomService::Server::RoomServer>(
          RoomService::Server::Settings{.port = 0, .tick = 5ms})),
      settings{.applicationId = "hush-hush", .nameServerAddress = server->address()} {}

Guest& Hall::invite(const JString& id, const NetworkLogic::Venue& venue) {
    // A deque keeps its elements in place when it grows at the end. Both the returned references
    // and the this pointer that a guest registers with its logic rely on that.
    return guests.emplace_back(id, settings, venue);
}

Guest& Hall::arrive(const JString& id, const NetworkLogic::Venue& venue) {
    Guest& guest = invite(id, venue);
    guest.connect();
    waitFor(guest, "InLobby");
    return guest;
}

Guest& Hall::host(const JString& id, const JString& room, int bet, std::uint8_t seats, int playerTtlMs) {
    Guest& guest = arrive(id);
    guest.create(room, bet, seats, playerTtlMs);
    // A guest hears its own arrival too, under the name it connected with.
    waitFor(guest, id + " came");
    return guest;
}

Guest& Hall::join(const JString& id, const JString& room) {
    Guest& guest = arrive(id);
    guest.client.opJoinRoom(room);
    waitFor(guest, id + " came");
    return guest;
}

void Hall::waitUntil(const std::function<bool()>& condition, const std::string& what) {
    const auto pump = [&] {
        // A react that invites a guest would invalidate this loop's iterators; alsoPump runs after
        // the loop and may do so.
        for (Guest& guest : guests) {
            if (&guest != asleep) guest.logic.run();
        }
        alsoPump();
    };
    if (eventually(condition, pump)) return;
    std::string story = "waited in vain for " + what;
    for (const Guest& guest : guests) {
        story += fmt::format("\n{} lists '{}' and heard {}", guest.id, guest.roomList(),
                             Object(guest.heard).toString());
    }
    throw std::runtime_error(story);
}

std::vector<std::string> Hall::waitFor(Guest& guest, const std::string& line) {
    waitUntil([&] { return guest.hasHeard(line); }, guest.id + " to hear '" + line + "'");
    // The wait throws unless the line was heard, so find can't return the end here. With
    // "Connected", "InLobby", "ann came" heard, waiting for "InLobby" returns the first two and
    // leaves "ann came" for the next wait.
    const auto end = std::ranges::find(guest.heard, line) + 1;
    std::vector<std::string> story(guest.heard.begin(), end);
    guest.heard.erase(guest.heard.begin(), end);
    return story;
}

void Hall::waitForRoomList(Guest& guest, const std::string& rooms) {
    waitUntil([&] { return guest.roomList() == rooms; }, guest.id + " to list '" + rooms + "'");
}
