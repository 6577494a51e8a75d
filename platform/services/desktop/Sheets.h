// Shows the host's sheets above the game, one at a time. The game runs on beneath, but hears no input.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "services/desktop/GameFacts.h"
#include "services/desktop/SheetContent.h"

namespace desktop {

class Sheet;

class Sheets {
public:
    explicit Sheets(const GameFacts& game) : game(game) {}
    ~Sheets();

    struct Request {
        SheetContent content;
        // Runs once, after the sheet has gone. The back key cancels.
        std::function<void(bool confirmed)> onClosed{};
        // Hears the files that are dropped on the window while this sheet is up.
        std::function<void(const std::string& path)> onFileDropped{};
    };

    // Waits for its turn if another sheet is up.
    void show(Request request);
    // Closes the sheet that is up, as its button would.
    void close(bool confirmed);

private:
    void showFirst();
    void removeShown();

    const GameFacts& game;
    std::deque<Request> requests;
    std::shared_ptr<Sheet> shown;
};

}  // namespace desktop
