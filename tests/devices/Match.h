// Ann and Bob at one table of the real server. Ann made the room, so she opens its first game.
#pragma once

#include <string>
#include <vector>

#include "tests/devices/Club.h"

class Match : public Club {
protected:
    using Club::Club;

    static constexpr std::int64_t kMoney = 26'000;
    static constexpr std::int64_t kExp = 300;
    // Between equals, at the largest beginner's bet.
    static constexpr std::int64_t kBet = 9'000;
    static constexpr std::int64_t kPrize = 8'100;
    static constexpr std::int64_t kExpAtStake = 140;
    // Ann mates with two cannons, as she sees the board.
    static constexpr const char* kQuickMate = "b2e2 d9e8 e2e6 e8d9 h2h4 a6a5 h4e4";

    // `choices` are buttons of the create-room dialog; `gameType` is the stored number.
    void sitDown(const std::vector<std::string>& choices = {}, const std::string& gameType = "1");
    // Returns as the game begins, in the seconds before the clocks run.
    void pressReady();
    // Returns when the clocks run.
    void startGame();
    void begin(const std::string& moves = "");
    // Has the watcher's notice closed.
    Device& joinAsWatcher(const std::string& name = "Wim");
    void enter(Device& device);

    // Moves such as "b2e2", as Ann sees the board, each by the player whose turn it is.
    void play(const std::string& moves);
    // A move on that device alone, as it sees the board.
    static void tapMove(Device& device, const std::string& move);
    // Until Bob shows the mirror image of Ann's board, and each watcher her board.
    void awaitAgreement();
    void awaitMessage(Device& device, const std::string& key);
    void awaitEnd();
    // That much game time on every device at the table, a second at a time.
    void pass(int seconds);
    // Through the pause after a game, and the share prompts.
    void passPause();

    static void confirm(Device& device, const std::string& button);
    // Events keep their order, so a line of chat that has arrived proves that all before it has.
    static void say(Device& device, const std::string& text);
    void dropConnection(Device& device);
    void comeBack(Device& device);

    static void expectWon(Device& device);
    static void expectLost(Device& device);
    static void expectUnsettled(Device& device);

    Device* ann = nullptr;
    Device* bob = nullptr;
    std::vector<Device*> watchers;
    std::string room;

private:
    std::vector<Device*> everyone() const;

    std::string storedType;
};
