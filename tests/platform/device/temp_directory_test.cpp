/*
 * Checks that two calls with one prefix make two separate, empty directories.
 */
#include "platform/device/temp_directory.h"

#include <gtest/gtest.h>

namespace {

TEST(TempDirectory, EachCallMakesAFreshEmptyDirectory) {
    namespace fs = std::filesystem;
    const fs::path a = engine::MakeTempDirectory("velmora-temp-test");
    const fs::path b = engine::MakeTempDirectory("velmora-temp-test");
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(fs::is_directory(a));
    EXPECT_TRUE(fs::is_empty(a));
    // The prefix is followed by a dash and then the part that tells calls apart.
    EXPECT_EQ(a.filename().string().rfind("velmora-temp-test-", 0), 0u);
    fs::remove_all(a);
    fs::remove_all(b);
}

} // namespace
