// zelvane-bench-frames: the game in its real window and frame loop, playing a practice game by itself.
// Each frame is timed from taking the events to the pixels' leaving for the display.

#include <deque>
#include <iostream>
#include <map>

#include <SDL.h>

#include "base/Random.h"
#include "bench/game/Report.h"
#include "desktop/app/Host.h"
#include "engine/io/Audio.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/ScreenReader.h"
#include "engine/runtime/Window.h"
#include "framework/shell/launch/AppDelegate.h"
#include "framework/text/ZLocalizedString.h"
#include "game/Access.h"
#include "game/GameManager.h"

namespace {

constexpr int kMoves = 40;
constexpr int kFramesToSelect = 6;
constexpr int kFramesOfAMove = 12;
constexpr int kFramesOfACapture = 45;
constexpr int kFramesOfACheck = 120;
constexpr int kFramesToStart = 150;

enum class Kind { Selection, Move, Capture, Check, Repaint, Still, Unmeasured };

// A check if there is one, but not twice in a row; else a capture, one time in two.
Move chooseMove(const LogicManager& rules) {
    const int side = rules.getCurrentTurnId();
    const bool wantsCheck = !rules.bookmark.getMark(rules.getNumTurn() - 1).value_or(History{}).isKingcapture;
    const bool wantsCapture = chance::between(0, 1) == 0;
    std::multimap<int, Move, std::greater<>> byAppeal;
    for (const auto& piece : rules.chessManagers[side].pieces) {
        for (const TargetChess& target : rules.canMoveList(side, piece->id)) {
            const Move move{piece->point(), {target.row, target.col}};
            LogicManager trial;
            if (!rules.isPlayable(side, move) || !trial.load(rules.takeSnapshot())) continue;
            const MoveOutcome outcome = trial.applyMove(move, {}, {});
            if (outcome.result != GameResult::NotEnded) continue;
            byAppeal.emplace(200 * (wantsCheck && outcome.record.isKingcapture) +
                                 100 * (wantsCapture && outcome.capturedAt) + chance::between(0, 99),
                             move);
        }
    }
    return byAppeal.begin()->second;
}

// Stands between the engine and its window, adds the player's touches and holds the stopwatch.
class TimedWindow : public engine::Display {
public:
    explicit TimedWindow(std::unique_ptr<Display> window) : window(std::move(window)) {}

    engine::PixelSize getSize() const override { return window->getSize(); }

    std::vector<engine::Event> takeEvents() override {
        if (script.empty()) plan();
        frame = script.front();
        script.pop_front();
        if (frame.kind == Kind::Repaint) uncover();

        start = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
        std::vector<engine::Event> events = window->takeEvents();
        if (frame.tap) {
            using Pointer = engine::event::Pointer;
            const engine::Vec2 pixel = engine::Engine::get().getSceneToScreen().apply(*frame.tap);
            events.insert(events.end(),
                          {Pointer{Pointer::Phase::Down, pixel}, Pointer{Pointer::Phase::Up, pixel}});
        }
        return events;
    }

    bool awaitEvent(double seconds) override { return window->awaitEvent(seconds); }

    bool present(std::vector<engine::DrawItem>&& items) override {
        const bool painted = window->present(std::move(items));
        times[frame.kind].push_back(millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - start);
        return painted;
    }

    std::map<Kind, std::vector<double>> times;

private:
    struct Frame {
        Kind kind = Kind::Unmeasured;
        std::optional<engine::Vec2> tap{};
    };

    static void uncover() {
        SDL_Event event{.window = {}};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_FlushEvent(SDL_POLLSENTINEL);  // Left by a wait, it would hold the event back for a frame.
        SDL_PushEvent(&event);
    }

    void wait(int frames, Kind kind) { script.insert(script.end(), frames, {kind}); }

    void plan() {
        if (!game().isPlaying) return planStart();
        const LogicManager& rules = board().logicManager;
        if (!std::exchange(isEffectDue, false)) return planMove(rules);

        const History last = rules.bookmark.getLastMark().value();
        if (last.isKingcapture) {
            wait(kFramesOfACheck, Kind::Check);
        } else if (last.chessDieId != kNoId) {
            wait(kFramesOfACapture, Kind::Capture);
        } else {
            wait(kFramesOfAMove, Kind::Still);
        }
        wait(1, Kind::Repaint);
    }

    // Declines to connect again, opens practice and starts it.
    void planStart() {
        for (const char* key : {"LABEL_CANCEL", "LABEL_PRACTICE", "LABEL_READY"}) {
            if (const auto button = engine::findText(ZLocalizedString(key))) {
                script.push_back({Kind::Unmeasured, button->box.center()});
                return wait(panel().isShown() ? kFramesToStart : 1, Kind::Unmeasured);
            }
        }
        wait(1, Kind::Unmeasured);
    }

    void planMove(const LogicManager& rules) {
        if (rules.bookmark.size() == kMoves) engine::Engine::get().quit();
        std::cout << "move " << rules.bookmark.size() << std::endl;
        const Move move = chooseMove(rules);
        script.push_back({Kind::Selection, board().cellCenter(move.from.row, move.from.col)});
        wait(kFramesToSelect, Kind::Still);
        script.push_back({Kind::Move, board().cellCenter(move.to.row, move.to.col)});
        isEffectDue = true;
    }

    std::unique_ptr<Display> window;
    std::deque<Frame> script;
    Frame frame;
    double start = 0;
    bool isEffectDue = false;
};

int measure(const desktop::Options& options) {
    const desktop::Host host(options, desktop::launchWithDesktop);
    AppDelegate application;
    auto window = std::make_unique<TimedWindow>(engine::openWindow({.size = options.size}));
    auto& times = window->times;
    engine::Engine engine(std::move(window));
    chance::seed(1);
    engine::audio::open();
    engine.run(application);
    engine::audio::close();

    for (const auto& [kind, name] : {std::pair{Kind::Still, "nothing moves"},
                                     {Kind::Selection, "a piece is picked"},
                                     {Kind::Move, "a move is made"},
                                     {Kind::Capture, "a capture flies"},
                                     {Kind::Check, "the check effect"},
                                     {Kind::Repaint, "a full repaint"}}) {
        printRow(fmt::format("frame: {}", name), typicalAndWorst(times[kind]), "4 ms");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return desktop::runProgram("zelvane-bench-frames",
                               "Times the frames of a match. Name a server that is not there.", argc, argv,
                               measure);
}
