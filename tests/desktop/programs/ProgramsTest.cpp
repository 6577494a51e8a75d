// The game's two programs, as a user or a script meets them.

#include <csignal>

#include <gmock/gmock.h>

#include "tests/support/Device.h"
#include "tests/support/ServerProcess.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Outcome {
    std::vector<std::string> lines;
    int status = 0;
};

Outcome runToEnd(const std::vector<std::string>& command, ChildProcess::Environment environment = {}) {
    // merge() keeps the entries that are already there, so a caller's value wins over these
    // blanks. They hide the real display from the program, wherever the tests run.
    environment.merge(ChildProcess::Environment{
        {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", ""}, {"SDL_VIDEODRIVER", ""}});
    ChildProcess process(command, environment, ChildProcess::Errors::ReadAsOutput);
    // The output is read to its end before wait(). The other way round, a program that filled the
    // pipe would block and never exit.
    Outcome outcome;
    while (const auto line = process.readLine()) outcome.lines.push_back(*line);
    outcome.status = process.wait();
    return outcome;
}

TEST(ProgramsTest, AWrongOptionOrAnUnusableSettingIsOneLineAndAFailure) {
    const TempDir data;
    // Holds the profile "busy" for the whole test, which the "in use" case depends on.
    Device running({.profile = "busy", .dataDir = data.path()});
    running.frame();
    data.write("profiles/broken/values.db", std::string(5000, 'x'));
    data.write("profiles/emptied/values.db", "");
    data.write("profiles/unset/preferences.db", "");
    const auto malformedSetting = data.write("malformed.conf", "name_server = ::::\n");

    // Each case pairs options with words that the answer must contain. The last one has nothing
    // wrong in its options and gets as far as the missing display, so the others have to fail
    // before a window is tried.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--colour"}, "--colour"},
        {{"--game", "go"}, "--game"},
        {{"--size", "640x"}, "--size"},
        {{"--size", "0x0"}, "--size"},
        {{"--server", "host:port"}, "address"},
        {{"--server", "a:b:c"}, "\"a:b:c\" is not a server's address"},
        {{"--server", "[::1"}, "address"},
        {{"--server", "a name"}, "address"},
        {{"--config", malformedSetting}, "\"::::\" is not a server's address"},
        {{"--server", "host", "--fingerprint", "xyz"}, "fingerprint"},
        {{"--fingerprint", std::string(64, 'a')}, "--server"},
        {{"--config", data / "absent"}, "configuration"},
        {{"--profile", "two\nlines"}, "profile name"},
        {{"--profile", "busy"}, "in use"},
        {{"--profile", "broken"}, "damaged"},
        {{"--profile", "emptied"}, "values.db is damaged"},
        {{"--profile", "unset"}, "preferences.db is damaged"},
        {{}, "no display"},
    };
    for (const auto& [options, words] : cases) {
        std::vector<std::string> command{programPath("zelvane"), "--data-dir", data.path()};
        command.insert(command.end(), options.begin(), options.end());
        const Outcome outcome = runToEnd(command);
        EXPECT_NE(outcome.status, 0) << words;
        // One matcher in ElementsAre means exactly one line. That also covers the profile name
        // with a line break in it, which must not split the message in two.
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(words)));
    }
    const Outcome fromEnvironment =
        runToEnd({programPath("zelvane"), "--data-dir", data.path()}, {{"ZELVANE_NAME_SERVER", "[::1"}});
    EXPECT_NE(fromEnvironment.status, 0);
    EXPECT_THAT(fromEnvironment.lines, ElementsAre(HasSubstr("\"[::1\" is not a server's address")));

    // Left as they were, not made into new stores.
    EXPECT_EQ(std::filesystem::file_size(data.path() / "profiles/emptied/values.db"), 0U);
    EXPECT_EQ(std::filesystem::file_size(data.path() / "profiles/unset/preferences.db"), 0U);
}

TEST(ProgramsTest, CoinsAndTheGameTypeSurviveKillNine) {
    const ServerProcess server;
    Device device({.server = server.address(), .game = "dark"});
    device.waitForText("MESSAGE_LOGIN_BONUS");
    device.press("LABEL_OK");
    ASSERT_EQ(device.state().money, 26'000);

    // From here neither the option nor the server can supply the values, so the game type and the
    // coins must come from what was stored before the restart.
    device.options.game = "";
    device.options.server = kUnreachableServer;
    device.restart();
    EXPECT_EQ(device.state().money, 26'000);
    device.waitAndPress("LABEL_CANCEL");
    device.waitAndPress("LABEL_PRACTICE");
    // Only the king shows its letter while the other pieces are X, still face down. An ordinary
    // game would show the whole row, so this proves the stored type.
    EXPECT_EQ(device.waitForScreen("board").board.at(0), "XXXXKXXXX");
}

TEST(ProgramsTest, APlayerWhoIsSlowToPickAPhotoStaysConnected) {
    const ServerProcess server;
    Device device({.server = server.address()});
    device.waitForText("MESSAGE_LOGIN_BONUS");
    for (const char* what : {"LABEL_OK", "LABEL_SHOP", "180.000", "LABEL_OK", "LABEL_OK", "LABEL_OK",
                             "Back.png", "DefaultAvatar.png", "LABEL_OK"}) {
        device.press(what);
        device.step(3);
    }
    const DeviceState before = device.waitForText("SANDBOX_PHOTO_TITLE");
    // A minute without any input. A lost connection would change the number compared below or
    // bring up a message among the texts.
    device.step(60);
    EXPECT_EQ(device.state().texts, before.texts);
    EXPECT_EQ(device.state().connection, before.connection);
}

TEST(ProgramsTest, TheDriverRefusesWhatItCannotDoAndEndsWhenTheGameQuits) {
    Device device;
    // Covers empty and unknown commands, missing, surplus and malformed arguments, and things that
    // do not exist. The last one cannot succeed for any user, since /dev/null is not a folder.
    for (const char* command : {"", "dance", "step", "step -1", "step 1 2", "tap 1 x", "press NO_SUCH_KEY",
                                "press", "cell 0 0", "key up", "resize 0 0", "shot /dev/null/x.png"}) {
        // attempt() answers with the error text, so an empty string would mean that the command
        // was accepted.
        EXPECT_NE(device.attempt(command), "") << command;
    }
    EXPECT_THAT(device.state().missing, IsEmpty());

    // The same device goes on to a normal quit, which shows that the refused commands did not end
    // or block the driver.
    device.waitAndPress("LABEL_CANCEL");
    device.pressBack();
    device.waitForText("MESSAGE_CONFIRM_QUIT_GAME");
    device.press("LABEL_OK");
    EXPECT_EQ(device.waitForExit(), 0);
}

TEST(ProgramsTest, AnInstalledGameFindsItsFilesFromAnywhere) {
    const TempDir prefix;
    ASSERT_EQ(runToEnd({ZELVANE_CMAKE, "--install", ZELVANE_BUILD_DIR, "--prefix", prefix.path()}).status, 0);
    const std::string program = prefix / "bin/zelvane";
    const std::string entry = prefix.read("share/applications/zelvane.desktop");
    EXPECT_THAT(entry, HasSubstr("Exec=\"" + program + "\"\n"));
    // The line breaks on both sides make this match the whole line and not a part of a longer
    // value.
    EXPECT_THAT(entry, HasSubstr("\nIcon=zelvane\n"));
    EXPECT_THAT(entry, HasSubstr("Chinese chess, dark chess and king chess"));
    EXPECT_NE(prefix.read("share/zelvane/icon.png"), "");
    // The folder of the theme says the size, which the picture's header has to match.
    const std::string icon = prefix.read("share/icons/hicolor/256x256/apps/zelvane.png");
    // Bytes 16 to 23 are read below, so 24 is the least size that holds them. The test stops here
    // if the file is shorter.
    ASSERT_GE(icon.size(), 24U);
    EXPECT_EQ(icon.substr(1, 3), "PNG");
    // A PNG starts with 8 bytes of signature, then the length and type of its first chunk, 4 bytes
    // each. Width and height follow at 16 and 20 with the high byte first, so 0 0 1 0 is 256. The
    // explicit length 8 is needed because the literal would otherwise end at its first zero byte.
    EXPECT_EQ(icon.substr(16, 8), std::string("\0\0\1\0\0\0\1\0", 8)) << "not 256 by 256";

    // The dummy video driver lets frames run without a display. The audio driver "none" makes
    // sound fail, which produces the line that the loop below waits for.
    ChildProcess game({program, "--data-dir", prefix / "data", "--server", kUnreachableServer, "--verbose"},
                      {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "none"}},
                      ChildProcess::Errors::ReadAsOutput);
    std::vector<std::string> lines;
    // Reading goes on after the signal until the program closes its output, so complaints made
    // while shutting down are checked too.
    while (const auto line = game.readLine()) {
        lines.push_back(*line);
        const bool framesAreRunning = line->find("no sound device") != std::string::npos;
        if (framesAreRunning) game.signal(SIGTERM);
    }
    // Status 0 means that the game handled SIGTERM and left in its normal way.
    EXPECT_EQ(game.wait(), 0);
    EXPECT_THAT(lines, Not(Contains(HasSubstr("missing"))));
}

}  // namespace
