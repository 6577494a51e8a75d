/*
 * Sends pictures through the whole download path, with an HTTP server owned by the fixture at the
 * other end. An image asks for an address, shows a fallback meanwhile, and takes over the file
 * once it has arrived in the writable folder. Arrival is asynchronous, so tests wait with
 * comesToShow, finishDownload or device.waitUntil; an expectation placed directly after a call
 * states that the result must be there at once.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "framework/util/ZDownloadFile.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZImage.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/HttpServer.h"

namespace {

using engine::Size;

constexpr Size kBox{80, 80};
// The three picture sizes differ, so the content size alone tells which picture is showing. The
// served file measures 40 by 20 pixels and shows as 20 by 10, two pixels to a unit.
constexpr Size kPhoto{20, 10};
constexpr Size kIconSize{100, 100};
constexpr Size kDefault{40, 40};

std::string png(int width, int height) {
    return engine::encodePng(engine::Bitmap(width, height));
}

class PictureLoading : public FrameworkFixture {
protected:
    PictureLoading() {
        writePicture(ZImage::kDefaultAvatar, kDefault);
        server.answer("/photo", photo);
    }

    bool comesToShow(const ZImage& shown, Size size) {
        return device.waitUntil([&] { return shown.getContentSize() == size; });
    }

    // Returns once the file has arrived and whoever waits for it has been served.
    void finishDownload(const std::string& fileName) {
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(device.waitUntil([&] { return std::filesystem::exists(folder / fileName); }));
        device.finishLoading();
    }

    const std::string photo = png(40, 20);
    HttpServer server;
    ZImage image;
};

TEST_F(PictureLoading, AnAvatarIsDownloadedOnceAndFittedIntoItsBox) {
    image.initWithAvatar(server.url("/photo"), kBox);
    EXPECT_EQ(image.getContentSize(), kDefault);
    // The content size stays that of the picture; the fit shows in the scaled size. 20 by 10 in a
    // box of 80 by 80 is enlarged four times, to 80 by 40.
    ASSERT_TRUE(comesToShow(image, kPhoto));
    EXPECT_EQ(image.getWidth(), 80);
    EXPECT_EQ(image.getHeight(), 40);

    ZImage second;
    // Only the scheme differs from the first address. The second image shows the photo without
    // waiting and without another request, so both addresses have to lead to the same stored
    // picture.
    second.initWithAvatar(ZUtility::replaceString(server.url("/photo"), "http", "https"), kBox);
    EXPECT_EQ(second.getContentSize(), kPhoto);
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(PictureLoading, AnAddressIsFetchedExactlyAsItIsGiven) {
    // The path itself contains https. If the scheme were changed by replacing that text anywhere
    // in the address, the request would go to /http, for which no answer is set up.
    server.answer("/https", photo);
    image.initWithAvatar(server.url("/https"), kBox);
    EXPECT_TRUE(comesToShow(image, kPhoto));
}

TEST_F(PictureLoading, ADataAddressCarriesItsPicture) {
    image.initWithAvatar("data:image/png;base64," + ZUtility::base64_encode(photo), kBox);
    EXPECT_TRUE(comesToShow(image, kPhoto));
}

TEST_F(PictureLoading, WhatCannotBeUsedGivesTheFallbackAndLeavesNoFile) {
    const std::string localFile = "file://" + (folder / kIcon).string();
    server.answer("/page", "<html>Please sign in</html>");
    // Each answer has one flaw. This one is a valid picture a single pixel too wide, and the next
    // begins with a valid picture but is padded past the byte limit.
    server.answer("/huge", png(engine::TextureCache::kMaxForeignSide + 1, 1));
    server.answer("/heavy", photo + std::string(ZDownloadFile::kMaxFileBytes, ' '));
    // The redirect leads to a picture that exists and could be shown, so only a refusal to follow
    // it to a local file brings up the fallback.
    server.answer("/away", "", 302, "Location: " + localFile + "\r\n");
    // The picture is complete, but the header announces 99999 bytes, so the transfer counts as
    // broken off.
    server.answerRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 99999\r\n\r\n" + photo);
    image.fallbackName = ZImage::kDefaultAvatar;
    image.targetSize = kBox;

    for (const std::string& url :
         {server.url("/absent"), server.url("/page"), server.url("/huge"), server.url("/heavy"),
          server.url("/away"), server.url("/cut"), localFile}) {
        // Back to the icon at scale 1 in each round; otherwise the fallback left by the round
        // before would satisfy the wait at once.
        image.initWithName(kIcon);
        image.setScale(1);
        image.initWithURL(url, "avatar");
        ASSERT_TRUE(comesToShow(image, kDefault)) << url;
        // The fallback is fitted into targetSize too: 40 is scaled by two to 80.
        EXPECT_EQ(image.getWidth(), kBox.width) << url;
        EXPECT_FALSE(std::filesystem::exists(folder / "avatar")) << url;
    }
}

TEST_F(PictureLoading, OnlyTheLatestDownloadsStayCachedAndWhatIsShownStaysShown) {
    const auto download = [&](ZImage& into, const std::string& fileName) {
        into.initWithURL(server.url("/photo"), fileName);
        finishDownload(fileName);
    };
    // Downloaded textures are looked up by their full path, bundled ones such as the icon by their
    // bare name.
    const auto isCached = [&](const std::string& fileName) {
        return device.getTextures().find((folder / fileName).string()) != nullptr;
    };
    ZImage passing(kIcon);
    download(image, "first");
    // Together with "first" this makes one download more than the cache keeps, so the oldest has
    // to go. All of them pass through one image, so that nothing but the cache could hold on to
    // the earlier ones.
    for (std::size_t i = 0; i < engine::TextureCache::kKeptForeignTextures; ++i)
        download(passing, std::to_string(i));

    EXPECT_FALSE(isCached("first"));
    EXPECT_TRUE(isCached("0"));
    EXPECT_TRUE(device.getTextures().find(kIcon));
    // Dropping a texture from the cache must not take it away from an image that still shows it.
    EXPECT_EQ(image.getPicture().getSize(), kPhoto);
}

TEST_F(PictureLoading, AFileNameCannotLeaveTheWritableFolder) {
    const TempDir outside;
    image.fallbackName = ZImage::kDefaultAvatar;
    // Both names point into another temporary folder, one as an absolute path and one by climbing
    // up with "..". The fallback has to appear without waiting, and the server must not even be
    // asked.
    for (const auto& name : {outside / "avatar", ".." / outside.path().filename() / "avatar"}) {
        image.initWithName(kIcon);
        image.initWithURL(server.url("/photo"), name.string());
        EXPECT_EQ(image.getContentSize(), kDefault) << name;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PictureLoading, ALateArrivalReachesNeitherAPictureThatIsGoneNorOneThatHasMovedOn) {
    // The image dies at the end of this statement, while its download is still under way. The file
    // must arrive all the same.
    std::make_shared<ZImage>()->initWithURL(server.url("/photo"), "gone");
    finishDownload("gone");

    image.initWithName(kIcon);
    image.initWithURL(server.url("/photo"), "overtaken");
    // Taking another picture ends the claim of the download started just before, even though both
    // use the same image.
    image.initWithName(kIcon);
    finishDownload("overtaken");
    EXPECT_EQ(image.getContentSize(), kIconSize);

    // The same two situations again, now for loading a file that is already there: "gone" and
    // "overtaken" were left in the folder by the first half. Of several calls on one image, the
    // last one wins.
    std::make_shared<ZImage>()->initFromCache((folder / "gone").string());
    image.initFromCache((folder / "overtaken").string());
    image.initFromCache(ZImage::kDefaultAvatar);
    device.finishLoading();
    EXPECT_EQ(image.getContentSize(), kDefault);
}

TEST_F(PictureLoading, TwoRequestsForOneFileAreEachAnsweredOnce) {
    ZDownloadFile downloads;
    std::vector<int> answered;
    const auto request = [&](int number) {
        downloads.downloadAsynch(server.url("/photo"), "twice",
                                 [&answered, number] { answered.push_back(number); });
    };
    request(1);
    request(2);
    ASSERT_TRUE(device.waitUntil([&] { return answered.size() == 2; }));
    // By now the file exists, so the third request has to be answered inside the call; nothing
    // waits for it before the check. The first two may be answered in either order, but a second
    // answer to one of them would fail the match.
    request(3);
    EXPECT_THAT(answered, testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(folder.read("twice"), photo);
}

TEST_F(PictureLoading, OneBatchRunsAtATimeAndItsCallbackMayStartTheNext) {
    ZUtility utility;
    std::vector<std::string> finished;
    // An empty batch still calls back and does not block the one that follows.
    EXPECT_TRUE(utility.loadImageAsync({}, [&] { finished.emplace_back("empty"); }));
    // A picture that cannot be found must not keep the callback from coming. The callback itself
    // checks that the icon's texture is ready by then.
    EXPECT_TRUE(utility.loadImageAsync({"Absent.png", kIcon}, [&] {
        finished.emplace_back(device.getTextures().find(kIcon) ? "first" : "too early");
        // This can start only if the first batch no longer counts as running when its callback is
        // called.
        utility.loadImageAsync({ZImage::kDefaultAvatar}, [&] { finished.emplace_back("second"); });
    }));
    // Refused because a batch is still running: the call returns false and its callback never
    // comes.
    EXPECT_FALSE(utility.loadImageAsync({kIcon}, [&] { finished.emplace_back("refused"); }));

    ASSERT_TRUE(device.waitUntil([&] { return finished.size() >= 3; }));
    EXPECT_THAT(finished, testing::ElementsAre("empty", "first", "second"));
}

}  // namespace
