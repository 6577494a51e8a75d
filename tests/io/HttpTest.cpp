/*
 * Runs the engine's form posts and downloads against a local HTTP server and checks what is sent,
 * what is refused and what is left on disk. Sending returns at once and the answer comes later
 * through a callback, so post() and download() wait for it and hand the tests a plain result.
 * Posts and downloads differ on redirects: a download follows them to other web addresses, a post
 * does not.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/io/DataUrl.h"
#include "engine/io/Downloader.h"
#include "engine/io/Http.h"
#include "tests/support/Eventually.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

struct HttpTest : testing::Test {
    // Runs before the server and the folder are destroyed, so no transfer is still using them when
    // they go.
    ~HttpTest() override { http::shutdown(); }

    static HttpResponse post(const std::string& url, const std::string& body) {
        std::optional<HttpResponse> answer;
        http::send({HttpRequest::Method::Post, url, body, "tag", {}},
                   [&](const HttpResponse& got) { answer = got; });
        EXPECT_TRUE(eventually([&] { return answer.has_value(); }));
        // If no answer came in time, the check above has already failed, and an empty response
        // lets the test go on without an exception.
        return answer.value_or(HttpResponse{});
    }

    // Whether the download into "picture" succeeded.
    bool download(const std::string& url, TransferLimits limits = {.bytes = 1000}) {
        // Collects each report instead of just the last, so a download that reports twice, or both
        // success and failure, does not equal a single true.
        std::vector<bool> reports;
        Downloader downloader(limits);
        downloader.onSuccess = [&](const DownloadTask&) { reports.push_back(true); };
        downloader.onError = [&](auto&&...) { reports.push_back(false); };
        downloader.download({url, folder / "picture", "id"});
        // No report may come from inside download(), not even for an address that is refused at
        // once, or a caller would be called back before it is ready.
        EXPECT_TRUE(reports.empty());
        EXPECT_TRUE(eventually([&] { return !reports.empty(); }));
        return reports == std::vector{true};
    }

    HttpServer server;
    TempDir folder;
};

TEST_F(HttpTest, APostCarriesItsFormAndNeverFollowsARedirect) {
    server.answer("/charge", "00|50000");
    // Status 307 asks for the same body to be sent to the new address. Following it would hand the
    // password on, so the answer counts as a failure and the server sees only two requests in all.
    server.answer("/moved", "", 307, "Location: /charge\r\n");

    const HttpResponse charged = post(server.url("/charge"), "pin=" + http::formEncode("1&b=2 é"));
    EXPECT_TRUE(charged.succeeded);
    EXPECT_EQ(charged.body, "00|50000");
    EXPECT_EQ(charged.tag, "tag");
    EXPECT_EQ(server.requests().at(0).body, "pin=1%26b%3D2%20%C3%A9");

    const HttpResponse moved = post(server.url("/moved"), "password=x");
    EXPECT_FALSE(moved.succeeded);
    EXPECT_EQ(moved.status, 307);
    EXPECT_EQ(server.requests().size(), 2U);

    EXPECT_FALSE(post("", "password=x").succeeded);
    EXPECT_FALSE(post("file://" + folder.write("local", "00|1").string(), "").succeeded);
}

TEST_F(HttpTest, DownloadsFromTheWebAndFromDataAddresses) {
    // Exactly 1,000 bytes, the default limit, must still pass. Zero bytes also show that the
    // content is not treated as text that ends at the first zero.
    const std::string atTheLimit(1000, '\0');
    server.answer("/picture", atTheLimit);
    server.answer("/moved", "", 302, "Location: /picture\r\n");
    EXPECT_TRUE(download(server.url("/moved")));
    EXPECT_EQ(folder.read("picture"), atTheLimit);

    // Contents of one, two and three bytes go through each form of base64 padding. The length is
    // given for the second one to keep its zero byte.
    for (const std::string& content : {std::string("\xff"), std::string("a\0", 2), std::string("abc")}) {
        EXPECT_TRUE(download(encodeDataUrl("image/png", content)));
        EXPECT_EQ(folder.read("picture"), content);
    }
}

TEST_F(HttpTest, AFailedDownloadLeavesNoFile) {
    // The local file lives in a folder of its own, because the download folder has to be empty at
    // the end.
    const TempDir elsewhere;
    const std::string localFile = "file://" + elsewhere.write("private", "secret").string();
    server.answer("/fine", "picture");
    server.answer("/large", std::string(1001, 'x'));
    // Without a Content-Length the size is not known beforehand, so the limit has to be applied
    // while the bytes arrive. The next answer promises 100 bytes and sends 4.
    server.answerRaw("/endless", "HTTP/1.1 200 OK\r\n\r\n" + std::string(5000, 'x'));
    server.answerRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
    server.answer("/to-file", "", 302, "Location: " + localFile + "\r\n");
    server.answer("/loop", "", 302, "Location: /loop\r\n");
    server.staySilent("/silent");

    for (const std::string& url :
         {server.url("/absent"), server.url("/large"), server.url("/endless"), server.url("/cut"),
          server.url("/to-file"), server.url("/loop"), localFile, server.url("/fine").substr(sizeof "http:/"),
          encodeDataUrl("image/png", std::string(1001, 'x')), std::string("data:image/png;base64,*!*!"),
          std::string("data:,text"), std::string()}) {
        EXPECT_FALSE(download(url)) << url;
    }
    EXPECT_FALSE(download(server.url("/silent"), {.time = std::chrono::milliseconds(50)}));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(HttpTest, ASilentServerHoldsUpNoOtherAndADownloaderThatIsGoneHearsNothing) {
    server.staySilent("/silent");
    server.answer("/picture", "picture");
    // This request stays open for the rest of the test, and the download below must finish
    // regardless. Its callback must not run, not even when the fixture shuts everything down.
    http::send(
        {.url = server.url("/silent"), .body = "", .tag = "", .limits = {.time = std::chrono::hours(1)}},
        [](const HttpResponse&) { ADD_FAILURE(); });
    {
        // The downloader is destroyed right after it was asked. It must then neither report nor
        // leave a file, and the later download gives a late result time to show itself.
        Downloader gone;
        gone.onSuccess = [](const DownloadTask&) { ADD_FAILURE(); };
        gone.download({encodeDataUrl("image/png", "late"), folder / "late", "id"});
    }
    EXPECT_TRUE(download(server.url("/picture")));
    EXPECT_FALSE(std::filesystem::exists(folder / "late"));
}

}  // namespace
}  // namespace engine
