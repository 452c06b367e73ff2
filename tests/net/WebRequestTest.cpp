/*
 * Fetches from a real local HTTPS server to check success, size limits, certificate checks,
 * redirects and timeouts. Requests run in the background, so most tests go through fetch, which
 * polls until the request is done, and then look at its outcome and error text.
 */
#include <gtest/gtest.h>

#include "engine/net/WebRequest.h"
#include "tests/net/LocalHttpsServer.h"

namespace {

using testing_support::LocalHttpsServer;

// One server serves the whole suite, since starting it means making a key and launching a process.
// Files put by one test therefore stay visible to later ones.
class WebRequestTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new LocalHttpsServer(); }
    static void TearDownTestSuite() { delete server; }

    // Builds settings that accept the test server: its certificate is its own authority, so it has
    // to be named as the bundle. The server must already be running.
    static engine::WebSettings trusting(std::size_t maxBytes = engine::kTextResponseLimit) {
        engine::WebSettings settings;
        settings.caBundle = server->caBundle();
        settings.maxBytes = maxBytes;
        return settings;
    }
    // Blocks until the request is done, whether it succeeded or failed. The wait has no deadline
    // of its own, so a request that never finishes hangs the test.
    static std::shared_ptr<engine::WebRequest> fetch(const std::string& url, engine::WebSettings settings) {
        auto request = engine::WebRequest::get(url, std::move(settings));
        testing_support::waitUntil([&] { return request->isDone(); });
        return request;
    }
    static LocalHttpsServer* server;
};
LocalHttpsServer* WebRequestTest::server = nullptr;

TEST_F(WebRequestTest, FetchesTextOverVerifiedHttps) {
    server->put("GameAdsNew/Morvale2Ads2.txt", "adsfahal=adsJustDialog=tainjaadsfahal");
    const auto request = fetch(server->url("/GameAdsNew/Morvale2Ads2.txt"), trusting());
    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->text(), "adsfahal=adsJustDialog=tainjaadsfahal");
}

TEST_F(WebRequestTest, StartingARequestDoesNotWaitForIt) {
    // The path must be one that never answers; a quick reply could finish before the check and
    // make the result a matter of luck.
    auto request = engine::WebRequest::get(server->url("/never-answers"), trusting());
    EXPECT_FALSE(request->isDone());
}

TEST_F(WebRequestTest, ResponsesBeyondTheLimitFail) {
    // The first two rows sit on either side of the text limit: 65536 bytes still pass and one more
    // fails, so the limit itself is allowed.
    const struct {
        const char* path;
        std::size_t limit;
        bool succeeds;
    } cases[] = {{"/large/65536", engine::kTextResponseLimit, true},
                 {"/large/65537", engine::kTextResponseLimit, false},
                 {"/large/9000000", engine::kPictureResponseLimit, false}};
    for (const auto& c : cases) {
        const auto request = fetch(server->url(c.path), trusting(c.limit));
        EXPECT_EQ(request->succeeded(), c.succeeds) << c.path << ": " << request->error();
        if (!c.succeeds) {
            EXPECT_NE(request->error().find("larger than"), std::string::npos) << request->error();
            // A response over the limit must not leave a cut-off body that a caller could take for
            // the whole.
            EXPECT_TRUE(request->body().empty());
        }
    }
}

TEST_F(WebRequestTest, ACertificateThatDoesNotVerifyFails) {
    engine::WebSettings systemStore;  // the system's authorities never signed the test's certificate
    const auto request = fetch(server->url("/large/10"), systemStore);
    EXPECT_FALSE(request->succeeded());
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
}

TEST_F(WebRequestTest, FailuresSayWhy) {
    // Each row pairs an address with a word its error must contain. They cover a refused
    // connection, an HTTP error status, redirects that leave HTTPS for another scheme, and a
    // scheme refused from the start.
    const struct {
        std::string url;
        const char* because;
    } cases[] = {
        {"https://127.0.0.1:" + std::to_string(testing_support::closedPort()) + "/x", "connect"},
        {server->url("/missing.txt"), "404"},
        {server->url("/redirect-to-ftp"), "ftp"},
        {server->url("/redirect-to-file"), "file"},
        {"ftp://127.0.0.1/x", "ftp"},
    };
    for (const auto& c : cases) {
        const auto request = fetch(c.url, trusting());
        EXPECT_FALSE(request->succeeded()) << c.url;
        EXPECT_NE(request->error().find(c.because), std::string::npos) << c.url << ": " << request->error();
    }
}

TEST_F(WebRequestTest, RedirectsWithinHttpsAreFollowed) {
    server->put("moved.txt", "here");
    const auto request = fetch(server->url("/redirect-to/moved.txt"), trusting());
    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->text(), "here");
}

TEST_F(WebRequestTest, AServerThatNeverAnswersTimesOut) {
    auto settings = trusting();
    // Short enough to keep the test quick; it is the request's own timeout that ends the polling
    // in fetch.
    settings.totalTimeoutMs = 300;
    const auto request = fetch(server->url("/never-answers"), settings);
    EXPECT_FALSE(request->succeeded());
    // The missing first letter lets the check match both "Timed out" and "timed out".
    EXPECT_NE(request->error().find("imed out"), std::string::npos) << request->error();
}

}  // namespace
