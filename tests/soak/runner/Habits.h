// What people do at their devices. Each deed follows from what the screen shows, and from chance.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "tests/soak/runner/MoveChoice.h"
#include "tests/soak/runner/World.h"

namespace soak {

class Habits {
public:
    Habits(World& world, double killRate) : world(world), chance(world.chance), killRate(killRate) {}

    // Draws the two players' leanings and their patience for the next game.
    void planGame();
    void act(Player& player);

    // Answers every box that takes an answer, and finishes a line of chat.
    void clearScreen(Player& player);
    void move(Player& player);
    // False when the message box is not up, or only asks to wait.
    bool answerBox(Player& player, bool mayGiveUp);
    void pressReady(Player& player);
    void enterRoom(Player& player);
    void openRoom(Player& host, const RoomTerms& terms);

private:
    bool interrupt(Player& player);
    void idle(Player& player, double seconds);
    void play(Player& player);
    void promote(Player& player);
    void chat(Player& player);
    void watch(Player& player);
    void ask(Player& player, const std::string& button, Cause cause = Cause::None);
    void leave(Player& player);
    void openLobby(Player& player);
    void count(const std::string& deed) { ++world.journal.tally["deeds: " + deed]; }

    World& world;
    Chance& chance;
    double killRate;

    std::string room;
    std::array<Leaning, 2> leanings{};
    int patience = 0;  // Moves until both start thinking of an end.
    std::map<const Player*, std::optional<DeviceState::Move>> lastMoves;
};

}  // namespace soak
