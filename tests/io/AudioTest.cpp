/*
 * Plays effects and music through the engine's audio with drivers that need no sound card: one
 * that does not exist, and SDL's disk driver, which writes its output to a file. The list of
 * missing files is shared by the whole process, so it is cleared before each test, and the device
 * is closed after each.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/Missing.h"
#include "engine/io/Audio.h"
#include "tests/support/Eventually.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct AudioTest : testing::Test {
    AudioTest() { missing::clear(); }
    ~AudioTest() override { audio::close(); }

    static void openDevice(const char* driver) {
        // SDL reads the variable when its audio starts, so it has to be set before open().
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio::open();
    }

    const std::string click = "sound/click_mouth.mp3";
    TempDir folder;
};

TEST_F(AudioTest, WithoutADeviceAllIsSilentButAMissingFileIsStillRecorded) {
    openDevice("none-such");
    const audio::SoundId id = audio::playEffect(click);
    // A missing device must not look like a missing sound: the caller gets an ordinary id, which
    // it may also stop.
    EXPECT_NE(id, audio::kNoSound);
    audio::stopEffect(id);
    audio::playMusic(click, true);
    EXPECT_EQ(audio::playEffect("sound/absent.mp3"), audio::kNoSound);
    EXPECT_THAT(missing::all(), ElementsAre("sound/absent.mp3"));
}

TEST_F(AudioTest, AnEffectReachesTheDeviceAndAnUndecodableOneIsRecorded) {
    const std::string broken = folder.write("broken.mp3", "not a sound");
    // The file is asked for before any device is open, and it must have been recorded by the time
    // the device is.
    audio::preloadEffect(broken);
    setenv("SDL_DISKAUDIOFILE", (folder / "output").c_str(), 1);
    openDevice("disk");
    EXPECT_THAT(missing::all(), ElementsAre(broken));

    audio::playEffect(broken);
    audio::playEffect(click, true, 1.5F);
    // Silence is written as zero bytes, so the first byte that is not zero shows that the effect
    // was really mixed into the output.
    EXPECT_TRUE(
        eventually([&] { return folder.read("output").find_first_not_of('\0') != std::string::npos; }));
}

}  // namespace
}  // namespace engine
