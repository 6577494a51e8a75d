/*
 * Drives a game process by sending it one command per line and reading one JSON answer for each.
 * Nearly everything goes through exchange: attempt hands a refusal back as text, while run throws
 * it together with the state of the device. The waiting functions let frames pass between looks,
 * so waiting costs game time. After kill, killDuring or waitForExit there is no process, and
 * commands throw until restart makes one.
 */
#include "tests/support/Device.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "tests/support/Eventually.h"

namespace {

rapidjson::Document parse(const std::string& answer) {
    rapidjson::Document document;
    // Text that is not JSON leaves the document null, so this one check catches it along with
    // answers of another kind.
    if (!document.Parse(answer).IsObject())
        throw std::runtime_error("not an answer of the driver: " + answer);
    return document;
}

std::string errorIn(const std::string& answer) {
    // Compares the raw opening, which spares parsing but relies on the driver writing "ok" first
    // and without blanks. Whatever begins otherwise must carry an "error" text.
    if (answer.starts_with(R"({"ok":true)")) return "";
    return parse(answer)["error"].GetString();
}

ScreenPoint pixelIn(const std::string& answer) {
    const rapidjson::Document document = parse(answer);
    return {document["pixel"][0].GetInt(), document["pixel"][1].GetInt()};
}

std::vector<std::string> textsOf(const rapidjson::Value& list) {
    std::vector<std::string> texts;
    for (const auto& text : list.GetArray()) texts.emplace_back(text.GetString(), text.GetStringLength());
    return texts;
}

template <typename Number>
std::string textOrEmpty(const std::optional<Number>& number) {
    // ChildProcess removes a variable whose value is empty, so an unset option also hides one
    // inherited from the test's own environment.
    return number ? std::to_string(*number) : "";
}

}  // namespace

bool DeviceState::shows(const std::string& screen) const {
    return std::ranges::find(screens, screen) != screens.end();
}

bool DeviceState::showsText(const std::string& part) const {
    return std::ranges::any_of(texts,
                               [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

// Reversing the rows and then each row turns the board by half, and swapping the case swaps the
// sides: "Ab." over "..c" becomes "C.." over ".Ba". Signs that are not letters stay as they are,
// and turning twice gives the board back.
std::vector<std::string> turnedRound(std::vector<std::string> board) {
    std::ranges::reverse(board);
    for (std::string& row : board) {
        std::ranges::reverse(row);
        for (char& letter : row) {
            letter = static_cast<char>(std::isupper(letter) ? std::tolower(letter) : std::toupper(letter));
        }
    }
    return board;
}

std::ostream& operator<<(std::ostream& out, const DeviceState& state) {
    return out << fmt::format(
               "screens: {}\ntexts: {}\nmissing: {}\nmoney {}, exp {}, connection {}, playing {}, watcher "
               "{}, "
               "turn {}\nboard: {}\n",
               fmt::join(state.screens, " "), fmt::join(state.texts, " | "), fmt::join(state.missing, " "),
               state.money, state.exp, state.connection, state.playing, state.watcher, state.turn,
               fmt::join(state.board, "/"));
}

Device::Device(DeviceOptions options) : options(std::move(options)) {
    restart();
}

Device::~Device() {
    // Nothing is left to check after a kill or an exit that was waited for. Otherwise the end of
    // its input must make the driver finish with status 0. A failed expectation is used because a
    // destructor must not throw.
    if (!process) return;
    process->closeInput();
    EXPECT_EQ(process->wait(), 0) << "the driver did not end cleanly";
}

void Device::restart() {
    // The old process has to be gone before a new one opens the same data.
    kill();
    // The device's own folder lives as long as this object, not the process, so the data outlasts
    // a restart.
    std::vector<std::string> command{programPath("zelvane-driver"), "--profile", options.profile,
                                     "--data-dir", options.dataDir.empty() ? folder.path() : options.dataDir};
    if (!options.server.empty()) command.insert(command.end(), {"--server", options.server});
    if (!options.game.empty()) command.insert(command.end(), {"--game", options.game});
    command.insert(command.end(), options.arguments.begin(), options.arguments.end());

    ChildProcess::Environment environment = options.environment;
    // Inserting does not replace existing names, so a TZ or LANGUAGE given in
    // `options.environment` wins over the values here.
    environment.insert({{"LANGUAGE", options.language},
                        {"TZ", "UTC"},
                        {"ZELVANE_DRIVER_SEED", textOrEmpty(options.seed)},
                        {"ZELVANE_DRIVER_START_TIME", textOrEmpty(options.startTime)}});
    process = std::make_unique<ChildProcess>(command, environment);
}

void Device::kill() {
    process.reset();
}

void Device::killDuring(const std::string& command, int writes) {
    // Written directly, not through exchange, because a driver that dies during the command leaves
    // no answer to read.
    process->writeLine(fmt::format("die {} {}", writes, command));
    waitForExit();
}

int Device::waitForExit() {
    const int status = process->wait();
    // Dropping the process makes a later command fail with a clear error, and tells the destructor
    // that the end has been dealt with.
    process.reset();
    return status;
}

std::string Device::exchange(const std::string& command) {
    if (!process) throw std::logic_error("the device is not running");
    process->writeLine(command);
    if (auto answer = process->readLine()) return std::move(*answer);
    // No line means that the output has ended, so the exit status is collected for the message,
    // and the process is dropped with it.
    throw std::runtime_error(fmt::format("the driver ended with status {} at: {}", waitForExit(), command));
}

std::string Device::attempt(const std::string& command) {
    return errorIn(exchange(command));
}

std::string Device::run(const std::string& command) {
    std::string answer = exchange(command);
    if (const std::string error = errorIn(answer); !error.empty()) {
        std::ostringstream report;
        // The state is asked for after the refusal, so the report shows what was on the screen
        // when the command failed.
        report << command << ": " << error << '\n' << state();
        throw std::runtime_error(report.str());
    }
    return answer;
}

void Device::step(double seconds) {
    run(fmt::format("step {}", seconds));
}

void Device::frame() {
    step(1.0 / 60);
}

// Uses exchange, as state does, so a refusal is not reported through run but fails on the missing
// fields.
DeviceTraffic Device::pump() {
    const rapidjson::Document answer = parse(exchange("pump"));
    DeviceTraffic traffic{answer["secured"].GetBool(),
                          answer["busy"].GetBool(),
                          answer["sent"].GetInt64(),
                          answer["received"].GetInt64(),
                          {}};
    for (const auto& result : answer["results"].GetArray()) traffic.results.push_back(result.GetInt());
    return traffic;
}

void Device::tap(float x, float y) {
    run(fmt::format("tap {} {}", x, y));
}

void Device::drag(float fromX, float fromY, float toX, float toY) {
    run(fmt::format("drag {} {} {} {}", fromX, fromY, toX, toY));
}

ScreenPoint Device::press(const std::string& what) {
    return pixelIn(run("press " + what));
}

ScreenPoint Device::cell(int row, int col) {
    return pixelIn(run(fmt::format("cell {} {}", row, col)));
}

// These are two separate commands, so a refusal of the second leaves the first tap done.
void Device::move(const DeviceState::Move& move) {
    cell(move.fromRow, move.fromCol);
    cell(move.toRow, move.toCol);
}

void Device::type(const std::string& text) {
    run("type " + text);
}

void Device::pressBack() {
    run("key back");
}

void Device::pressReturn() {
    run("key return");
}

void Device::resize(int width, int height) {
    run(fmt::format("resize {} {}", width, height));
}

void Device::background() {
    run("background");
}

void Device::foreground() {
    run("foreground");
}

void Device::cut() {
    run("cut");
}

void Device::shot(const std::filesystem::path& file) {
    run("shot " + file.string());
}

void Device::drop(const std::filesystem::path& file) {
    run("drop " + file.string());
}

std::string Device::text(const std::string& key) {
    return parse(run("text " + key))["text"].GetString();
}

DeviceState Device::state() {
    // Must not go through run, which calls state for its own report and would call itself again on
    // each refusal.
    const rapidjson::Document answer = parse(exchange("state"));
    DeviceState state;
    state.screens = textsOf(answer["screens"]);
    state.texts = textsOf(answer["texts"]);
    state.missing = textsOf(answer["missing"]);
    state.money = answer["money"].GetInt64();
    state.exp = answer["exp"].GetInt64();
    state.connection = answer["connection"].GetInt();
    state.playing = answer["playing"].GetBool();
    state.watcher = answer["watcher"].GetBool();
    state.turn = answer["turn"].GetInt();
    state.board = textsOf(answer["board"]);
    for (const auto& move : answer["moves"].GetArray()) {
        state.moves.push_back({move[0].GetInt(), move[1].GetInt(), move[2].GetInt(), move[3].GetInt()});
    }
    state.opened = textsOf(answer["opened"]);
    return state;
}

DeviceState Device::waitUntil(const Condition& condition) {
    // Each look is stored here before it is judged, so the caller gets the very state that met the
    // condition, not a later one.
    DeviceState last;
    ::waitUntil({this}, [&] { return condition(last = state()); });
    return last;
}

DeviceState Device::waitForScreen(const std::string& screen) {
    return waitUntil([&](const DeviceState& now) { return now.shows(screen); });
}

DeviceState Device::waitForText(const std::string& key) {
    const std::string whole = text(key);
    // For "Hello @, welcome" this is "Hello ". Without a marker, find gives npos and the whole
    // text is taken.
    const std::string opening = whole.substr(0, whole.find('@'));
    // An empty opening is part of every text, so the wait would end at the first one shown,
    // whatever it said.
    if (opening.empty()) throw std::logic_error("the text of " + key + " begins with a marker");
    return waitUntil([&](const DeviceState& now) { return now.showsText(opening); });
}

// Uses attempt because a refusal is expected until the thing appears; each one just leads to
// another frame.
void Device::waitAndPress(const std::string& what) {
    ::waitUntil({this}, [&] { return attempt("press " + what).empty(); });
}

void waitUntil(const std::vector<Device*>& devices, const std::function<bool()>& condition) {
    // Every device gets one frame per round, so those that play each other advance together and
    // none waits for a rival that stands still.
    const auto advance = [&] {
        for (Device* device : devices) device->frame();
    };
    if (eventually(condition, advance)) return;

    std::ostringstream report;
    report << "waited in vain\n";
    for (Device* device : devices) report << device->state();
    throw std::runtime_error(report.str());
}
