// The bookkeeping by which a device that missed events gets back in step with its room.
// docs/agreement.md tells the whole story.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "game/GameEvents.h"

struct RoomEvent {
    int sender = 0;
    GameEventCode code{};
    RoomService::Common::Object content;
};

// Where a match player stands after a break in the connection.
enum class CatchUp {
    InStep,
    Away,     // Not yet back in the room.
    Waiting,  // Back; the rival's board state or result is on its way and covers everything before it.
    Alone,    // Back while the rival is away too: this device's view stands, unless a result comes.
};

// A watcher's wait for board states: one on entering, one for each return of a match player.
// The other player's events can overtake a state, so they are kept and heard again after it.
class WatcherBacklog {
public:
    bool expectsState() const { return expected > 0; }

    // Whatever came before is part of the state that is now due: on entering, or after `returner` came back.
    void expectState(std::optional<int> returner = std::nullopt);
    // Only the one who stayed answers a return with a result, and nobody answers an arrival with one. A
    // player who came back and has not been answered yet speaks of what it knew before it returned.
    bool awaitsResultFrom(int actor) const;
    void keep(const RoomEvent& event);
    // `sender` has answered. Gives the events that its answer cannot have known of.
    std::vector<RoomEvent> answeredBy(int sender);

private:
    int expected = 0;
    std::vector<RoomEvent> events;
    std::vector<std::optional<int>> returners;  // One for each state due; none for the one on entering.
};
