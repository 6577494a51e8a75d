/*
 * Checks how names become files and bytes become text: lookup along the search paths, the record
 * of missing files, the limits of the writable folder, and UTF-8 conversion in both directions.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "engine/Files.h"
#include "engine/Missing.h"
#include "engine/Utf8.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using FilesTest = EngineFixture;

TEST_F(FilesTest, TheFirstSearchPathThatHasAFileWins) {
    const TempDir second;
    files::setSearchPaths({folder.path(), second.path()});
    folder.write("a/both.txt", "first");
    second.write("a/both.txt", "second");
    const auto only = second.write("only.txt", "only");

    EXPECT_EQ(files::read("a/both.txt"), "first");
    EXPECT_EQ(files::read("only.txt"), "only");
    EXPECT_EQ(files::read(only.string()), "only");
    // A folder does not count as a file.
    EXPECT_FALSE(files::exists("a"));
}

TEST_F(FilesTest, AMissingFileIsRecordedAndLoggedOnce) {
    int lines = 0;
    logging::setSink([&](logging::Level, std::string_view) { ++lines; });
    // Asking whether a file exists records nothing; only the failed read does, and its repeat adds
    // neither an entry nor a log line.
    EXPECT_FALSE(files::exists("optional.txt"));
    EXPECT_FALSE(files::read("gone.txt"));
    EXPECT_FALSE(files::read("gone.txt"));
    // The sink refers to the local counter, so it must be taken out before the test returns.
    logging::setSink({});

    EXPECT_THAT(missing::all(), testing::ElementsAre("gone.txt"));
    EXPECT_EQ(lines, 1);
}

TEST_F(FilesTest, ANameCannotLeaveTheWritableFolder) {
    EXPECT_EQ(files::writablePath("123"), folder.path() / "123");
    // The sv literals keep the length, so the zero byte in the last name reaches the check instead
    // of ending the string.
    for (const auto name : {"../x"sv, "a/../../x"sv, "/etc/x"sv, ".."sv, "."sv, ""sv, "a/"sv, "..\0x"sv}) {
        EXPECT_FALSE(files::writablePath(name)) << name;
    }
}

TEST(Utf8Test, GoodTextSurvivesAndBadBytesAreReplaced) {
    EXPECT_EQ(utf8::decode("aé中😀"), U"aé中😀");
    EXPECT_EQ(utf8::encode(U"aé中😀"), "aé中😀");
    // Cut short, overlong, a surrogate, beyond the last code point, and a stray continuation.
    for (const std::string bad : {"\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
        // One replacement per bad byte: the two bytes of a cut-off character give two U+FFFD, and
        // the "z" after them survives.
        EXPECT_EQ(utf8::decode(bad + "z"), std::u32string(bad.size(), U'\uFFFD') + U'z');
    }
}

}  // namespace
}  // namespace engine
