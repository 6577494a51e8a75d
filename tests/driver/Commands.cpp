/*
 * Carries out one line of text as an action on the running game and answers with JSON. `run`
 * splits the line and `carryOut` picks the action by name; helpers turn arguments into numbers or
 * into a point of the scene. Whatever cannot be done is thrown as a Refusal, which `run` alone
 * catches and turns into an answer with "ok" false. `die` sends its inner command through
 * `carryOut` again, with the host's store methods wrapped so that the process can end in the
 * middle of it.
 */
#include "tests/driver/Commands.h"

#include <array>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "RoomClient/RoomClient.h"
#include "desktop/Options.h"
#include "engine/runtime/ScreenReader.h"
#include "framework/text/ZLocalizedString.h"
#include "game/GUIManager.h"
#include "match/GUIBoard.h"
#include "services/JNIConnection.h"
#include "tests/driver/GameState.h"

namespace {

// In seconds of game time, about 115 days.
constexpr double kLongestStep = 1e7;

// A command that cannot be carried out. Any other exception is a fault, and ends the driver.
struct Refusal {
    std::string reason;
};

void require(bool condition, const std::string& reason) {
    if (!condition) throw Refusal{reason};
}

// Accepts exactly kCount numbers. For two integers, "3 4" passes, "3" fails on the second read,
// and "3 4 5" fails because a word is left over. "3 4.5" fails too: the 4 is read and ".5"
// remains.
template <typename Number, std::size_t kCount>
std::array<Number, kCount> numbersIn(const std::string& arguments) {
    std::istringstream input(arguments);
    std::array<Number, kCount> numbers{};
    for (Number& number : numbers) input >> number;
    std::string surplus;
    // The stream is tested before the surplus is read, because on good input that last read is the
    // one that has to fail.
    require(input && !(input >> surplus), "expected " + std::to_string(kCount) + " number(s)");
    return numbers;
}

// `what` may be a text key, the text itself or a picture's name. The list is walked from its end,
// so of several matches the last listed wins. The looser match on a first line is tried only when
// no element matches exactly.
std::optional<engine::ScreenElement> findElement(const std::string& what) {
    const std::string text = findLocalizedString(what).value_or(what);
    const auto picture = engine::findPicture(what);
    const std::vector<engine::ScreenElement> elements = engine::visibleElements();
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        const std::string shown = element->node->getShownText();
        if (shown == text || shown == what || (picture && picture->node == element->node)) return *element;
    }
    // A command is one line, so a text of several may be named by its first.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        // The line break is part of the comparison, so "Buy" finds a text whose whole first line
        // is "Buy", but not one that begins with "Buying".
        if (element->node->getShownText().starts_with(what + '\n')) return *element;
    }
    return std::nullopt;
}

engine::Vec2 findPoint(const std::string& what) {
    // An empty name is refused before the search, where it would equal the shown text of an
    // element that shows none.
    const auto element = what.empty() ? std::nullopt : findElement(what);
    if (!element) throw Refusal{"nothing visible shows " + what};
    return element->box.center();
}

// Both checks come before the board is asked for a centre, so it gets a point on the board, and
// only while it is shown.
engine::Vec2 cellPoint(const std::string& arguments) {
    const auto [row, col] = numbersIn<int, 2>(arguments);
    require(BoardPoint{row, col}.isOnBoard(), "that point is off the board");
    require(screens().board->isShown(), "the board is not shown");
    return screens().board->cellCenter(row, col);
}

// Ends the program the moment a given number of writes to the store have taken effect: a value stored
// outside a batch, or the end of an outermost batch. That is where a crash can fall, and counting the
// writes, not microseconds, lets a test choose the moment on any machine.
class StoreTripwire {
public:
    // The present store methods are fetched first, since the wrappers provided below take their
    // place and still have to call them. With a count of zero or less the process ends here,
    // before the command has begun.
    explicit StoreTripwire(int writes) : writesLeft(writes) {
        const auto store = original(bridge::storeDataInCloud);
        const auto begin = original(bridge::beginDataBatch);
        const auto end = original(bridge::endDataBatch);
        if (writesLeft <= 0) die();
        JNIConnection::provide(bridge::storeDataInCloud, [this, store](bridge::Text key, bridge::Text value) {
            store(key, value);
            // Counted after the real store has returned, so the write has taken effect when the
            // process ends. Inside a batch it does not count by itself. With a count of 2, one
            // lone value and then a batch of three values end the process as the batch closes.
            if (depth == 0) count();
        });
        JNIConnection::provide(bridge::beginDataBatch, [this, begin] {
            begin();
            ++depth;
        });
        JNIConnection::provide(bridge::endDataBatch, [this, end] {
            end();
            // Nested batches count once: two begins and two ends take the depth through 1, 2, 1
            // and 0, and only the last step counts.
            if (--depth == 0) count();
        });
    }
    StoreTripwire(const StoreTripwire&) = delete;
    StoreTripwire& operator=(const StoreTripwire&) = delete;

    // As kill -9 would: nothing is flushed or closed.
    [[noreturn]] static void die() { std::_Exit(EXIT_FAILURE); }

private:
    template <typename Signature>
    static std::function<Signature> original(BridgeMethod<Signature> method) {
        const std::function<Signature>* body = JNIConnection::find(method);
        require(body != nullptr, "the host has no store");
        // Returns a copy of the function, so that what the wrapper calls does not change when
        // another body is provided for the method.
        return *body;
    }

    void count() {
        if (--writesLeft == 0) die();
    }

    int writesLeft;
    int depth = 0;
};

}  // namespace

std::string Commands::run(const std::string& line) {
    // How fast this machine decodes pictures must not change what a test sees.
    device.finishLoading();

    // Only the first blank divides the line: "tap 10 20" gives "tap" and "10 20", and a text to
    // type keeps its inner blanks. Without a blank the whole line is the name and the arguments
    // are empty.
    const std::size_t blank = line.find(' ');
    try {
        Answer answer(true);
        carryOut(line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1), answer);
        return answer.finish();
    } catch (const Refusal& refusal) {
        // A second Answer is begun, so nothing that the refused command had already added gets
        // into the output.
        Answer answer(false);
        answer.add("error", refusal.reason);
        return answer.finish();
    }
}

// Also the way in for the command inside `die`. Whoever calls it has to be ready for a Refusal,
// from an unknown name as much as from bad arguments.
void Commands::carryOut(const std::string& name, const std::string& arguments, Answer& answer) {
    if (name == "state") {
        describeGame(answer);
        return answer.add("opened", opened);
    }
    if (name == "text") {
        const std::optional<std::string> text = findLocalizedString(arguments);
        require(text.has_value(), "no text has the key " + arguments);
        return answer.add("text", text.value_or(""));
    }
    if (name == "pump") {
        device.idleFrame();
        return describeTraffic(answer);
    }
    if (name == "step") return step(arguments);
    if (name == "tap") return tap(arguments);
    if (name == "drag") return drag(arguments);
    if (name == "press") return tapAndTell(findPoint(arguments), answer);
    if (name == "cell") return tapAndTell(cellPoint(arguments), answer);
    if (name == "type") return device.typeText(arguments);
    if (name == "key") return key(arguments);
    if (name == "drop") return device.dropFile(arguments);
    if (name == "resize") return resize(arguments);
    if (name == "background") return device.enterBackground();
    if (name == "foreground") return device.enterForeground();
    if (name == "cut") return cut();
    if (name == "shot") return shot(arguments);
    if (name == "die") return die(arguments, answer);
    throw Refusal{"unknown command: " + name};
}

void Commands::step(const std::string& arguments) {
    const auto [seconds] = numbersIn<double, 1>(arguments);
    // Both bounds are tested before the device runs; negative time is refused, and zero is
    // allowed.
    require(seconds >= 0 && seconds <= kLongestStep, "the time is out of range");
    device.step(seconds);
}

void Commands::tap(const std::string& arguments) {
    const auto [x, y] = numbersIn<float, 2>(arguments);
    device.tap({x, y});
}

void Commands::drag(const std::string& arguments) {
    const auto [fromX, fromY, toX, toY] = numbersIn<float, 4>(arguments);
    device.drag({fromX, fromY}, {toX, toY});
}

// Tells the screen pixel that belongs to a scene point, then taps the scene point itself. The
// fraction of the pixel is dropped, so 12.7 is told as 12.
void Commands::tapAndTell(engine::Vec2 point, Answer& answer) {
    const engine::Vec2 pixel = device.getSceneToScreen().apply(point);
    answer.add("pixel", std::array{static_cast<int>(pixel.x), static_cast<int>(pixel.y)});
    device.tap(point);
}

void Commands::key(const std::string& name) {
    require(name == "back" || name == "return", "expected back or return");
    device.pressKey(name == "back" ? engine::Key::Back : engine::Key::Return);
}

void Commands::resize(const std::string& arguments) {
    const auto [width, height] = numbersIn<int, 2>(arguments);
    require(desktop::isUsable({width, height}), "no window has that size");
    device.resize({width, height});
}

void Commands::cut() {
    require(RoomClient::getInstance()->cutConnection(), "there is no connection");
    // The cut goes to the client and not through the device, so the frame that follows an input is
    // run here.
    device.stepFrame();
}

// Splits twice: "die 2 press LABEL_OK" gives a count of 2, the name "press" and the argument
// "LABEL_OK". A count without a command is refused.
void Commands::die(const std::string& arguments, Answer& answer) {
    const std::size_t blank = arguments.find(' ');
    require(blank != std::string::npos, "expected a number of writes and a command");
    const auto [writes] = numbersIn<int, 1>(arguments.substr(0, blank));
    const std::string command = arguments.substr(blank + 1);
    const std::size_t space = command.find(' ');
    const StoreTripwire tripwire(writes);
    carryOut(command.substr(0, space), space == std::string::npos ? "" : command.substr(space + 1), answer);
    // Reached when the command made fewer writes than the count; the process ends all the same,
    // and no answer is printed.
    StoreTripwire::die();
}

void Commands::shot(const std::string& file) {
    require(engine::writePng(device.captureScreen(), file), "cannot write " + file);
}
