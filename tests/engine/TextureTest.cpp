/*
 * Follows pictures from bytes to textures: files, memory, background loads and packs with sprite
 * frames. The cache finds textures by name and hands background results over during a later frame,
 * so tests must finish loading or step a frame before they look at the answers. Other tests check
 * that failures can be retried and that pixels dropped from memory can be restored.
 */
#include <gmock/gmock.h>

#include "engine/Files.h"
#include "engine/Missing.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Rgb kGreen{0, 255, 0};

class TextureTest : public EngineFixture {
protected:
    TextureCache& textures = device.getTextures();
};

TEST_F(TextureTest, AnUnusablePictureIsRecordedAndMayTurnUpLater) {
    // Fifty bytes keep the PNG signature and size header but not the whole picture.
    folder.write("broken.png", encodePng(Bitmap(64, 64)).substr(0, 50));
    Sprite sprite;
    EXPECT_FALSE(sprite.loadPicture("broken.png"));
    EXPECT_FALSE(sprite.loadPicture("late.png"));
    EXPECT_THAT(missing::all(), ElementsAre("broken.png", "late.png"));

    writePicture("late.png", {3, 5});
    // The earlier failure must not be remembered as final.
    EXPECT_TRUE(sprite.loadPicture("late.png"));
    EXPECT_EQ(sprite.getContentSize(), (Size{3, 5}));
}

TEST_F(TextureTest, PicturesFromMemoryAreLimitedInSizeAndKind) {
    // Each bitmap is one over the limit of 64 on a single side, so both width and height have to
    // be checked.
    for (const Bitmap& bitmap : {Bitmap(65, 8), Bitmap(8, 65)}) {
        for (const std::string& file : {encodePng(bitmap), encodeJpeg(bitmap, 80)}) {
            // From the second round on, the name already has a texture, and the refused file must
            // still get none.
            EXPECT_FALSE(textures.add("avatar", file, 64));
            for (std::size_t length = 0; length < 40; ++length)
                EXPECT_FALSE(decodeBitmap(file.substr(0, length)));
            const TexturePtr texture = textures.add("avatar", file, 65);
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->getArea(), bitmap.area());
            EXPECT_EQ(textures.find("avatar"), texture);
        }
    }
    EXPECT_FALSE(decodeBitmap("<svg width='1' height='1'/>"));
}

TEST_F(TextureTest, EveryBackgroundLoadAnswersOnceUnlessItsNodeIsGone) {
    writePicture("a.png", {4, 4});
    std::vector<std::string> answers;
    const auto note = [&](const TexturePtr& texture) {
        answers.push_back(texture ? texture->getName() : "none");
    };
    textures.loadAsync("a.png", note);
    // The temporary node dies at the end of this statement, so its guard swallows the answer:
    // three loads of the picture give two answers.
    textures.loadAsync("a.png", Node().guard(note));
    textures.loadAsync("a.png", note);
    textures.loadAsync("absent.png", note);
    device.finishLoading();
    EXPECT_THAT(answers, ElementsAre("a.png", "a.png", "none"));

    answers.clear();
    textures.loadAsync("a.png", note);
    // Even a picture already loaded is not answered inside the call but on the next frame.
    EXPECT_THAT(answers, testing::IsEmpty());
    device.stepFrame();
    EXPECT_THAT(answers, ElementsAre("a.png"));
}

TEST(TextureShutdownTest, ALoadThatOutlastsItsEngineDeliversNothing) {
    {
        HeadlessEngine first;
        first.getTextures().loadAsync("absent.png", [](const TexturePtr&) { ADD_FAILURE(); });
        // The worker has finished but no frame has run, so the result is still undelivered when
        // the engine goes. The next engine's frame must not deliver it.
        first.getTextures().waitForWorker();
    }
    HeadlessEngine().stepFrame();
}

TEST_F(TextureTest, PixelsThatWereGivenUpComeBackWithoutTheFile) {
    writePicture("small.png", {2, 2}, kGreen);
    const TexturePtr small = textures.load("small.png");
    // Watches the pixels without keeping them alive.
    const std::weak_ptr<const Bitmap> pixels = small->getBitmap();
    std::filesystem::remove(folder.path() / "small.png");
    // The big picture makes the cache give up the small one's pixels. Its file is already gone, so
    // they must come back from something the cache kept.
    textures.add("large", encodeJpeg(Bitmap(2048, 2048), 10));

    EXPECT_TRUE(pixels.expired());
    EXPECT_EQ(small->getBitmap()->colorAt(1, 1).rgb(), kGreen);
}

TEST_F(TextureTest, APackOpensWithItsKeyAndItsFramesWinOverFiles) {
    const PackKey key{1, 2, 3, 4};
    // Two pixels, red and then green; the frame at x 1 picks the green one.
    const auto pack = encodePack({2, 1, {255, 0, 0, 255, 0, 255, 0, 255}}, key);
    folder.write("sheet.pvr.ccz", std::string(pack.begin(), pack.end()));
    folder.write("sheet.plist", R"(<plist><dict><key>frames</key><dict><key>King.png</key>
        <dict><key>x</key><integer>1</integer><key>width</key><integer>1</integer>
              <key>y</key><integer>0</integer><key>height</key><integer>1</integer></dict></dict></dict></plist>)");
    writePicture("King.png", {8, 8});

    // Without the key the pack fails, and the same name must load once the key is set.
    EXPECT_FALSE(textures.load("sheet.pvr.ccz"));
    textures.setPackKey(key);
    ASSERT_TRUE(device.getSpriteFrames().addFrames("sheet.plist", textures.load("sheet.pvr.ccz")));
    show<Sprite>("King.png")->setScale(100);
    // The sprite goes on showing its frame after the removal, while a new lookup falls back to the
    // 8 by 8 file.
    device.getSpriteFrames().removeFrames("sheet.plist");

    EXPECT_EQ(colorAt({10, 10}), kGreen);
    EXPECT_EQ(device.findPicture("King.png").getSize(), (Size{8, 8}));
}

}  // namespace
}  // namespace engine
