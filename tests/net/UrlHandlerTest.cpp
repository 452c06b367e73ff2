/*
 * Checks which addresses may be opened and that only those reach the launcher. The second test
 * replaces the launcher with one that records addresses, so nothing is really opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/UrlHandler.h"

namespace {

TEST(UrlHandler, OpensOnlyWebAddressesAndTheStoreCommentPage) {
    // Besides the scheme, the rows cover what follows it: an empty host or id, a space, a newline
    // and a semicolon are each refused.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/page?x=1", true},
        {"http://example.com", true},
        {"myket://comment?id=com.laneway.game", true},
        {"myket://comment?id=", false},
        {"myket://comment?id=a;b", false},
        {"myket://details?id=com.laneway.game", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://x", false},
        {"--help", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nx", false},
        {"", false},
    };
    for (const auto& [address, openable] : cases) EXPECT_EQ(engine::isOpenableUrl(address), openable) << address;
}

TEST(UrlHandler, HandsAllowedAddressesToTheOpenerAndLogsRefusals) {
    std::vector<std::string> opened;
    auto previous = engine::setUrlLauncher([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    engine::LogCapture log;
    EXPECT_TRUE(engine::openUrl(engine::storeCommentUrl("com.laneway.game")));
    EXPECT_FALSE(engine::openUrl("file:///etc/passwd"));
    // The recording launcher refers to the local vector, so the previous one must be back before
    // this test returns.
    engine::setUrlLauncher(std::move(previous));
    EXPECT_EQ(opened, std::vector<std::string>{"myket://comment?id=com.laneway.game"});
    EXPECT_TRUE(log.contains("refused to open \"file:///etc/passwd\""));
}

}  // namespace
