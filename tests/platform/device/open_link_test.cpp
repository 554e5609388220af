/*
 * Checks which links get through to the installed opener and what is left behind by those that
 * don't. Accepted links arrive unchanged and log no error, while a refused one logs a single line
 * and never reaches the opener.
 */
#include "platform/device/open_link.h"

#include "../settings/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(OpenLink, OnlyWebAddressesReachTheBrowser) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/apps?id=racing&hl=en#top", true},
        {"HTTPS://Example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"", false},
        {"https:example.com", false},
        {"https:/example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {" https://example.com", false},
    };
    std::vector<std::string> opened;
    engine::SetLinkOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        ErrorLog errors;
        EXPECT_EQ(engine::OpenLink(c.url), c.opens);
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        ASSERT_EQ(errors.Lines().size(), c.opens ? 0u : 1u);
        if (!c.opens) {
            EXPECT_EQ(errors.Lines()[0].rfind("Refused to open the link", 0), 0u)
                << errors.Lines()[0];
            // One case carries a line break, which must not split the logged message in two.
            EXPECT_EQ(errors.Lines()[0].find('\n'), std::string::npos);
        }
    }
    // The opener holds a reference to the local vector, so it must be gone before the test
    // returns.
    engine::SetLinkOpener(nullptr);
}

TEST(OpenLink, WithoutABrowserTheLastAcceptedLinkIsRecorded) {
    EXPECT_TRUE(engine::OpenLink("https://example.com/privacy"));
    // The refused link comes second, so the check below also shows that it doesn't replace the
    // recorded one.
    EXPECT_FALSE(engine::OpenLink("javascript:void(0)"));
    EXPECT_EQ(engine::LastOpenedLink(), "https://example.com/privacy");
}

} // namespace
