// The window opens X's input method without the locale's compose table, since the game reads
// no typed text, and leaves the environment as it found it: a browser the game opens for a
// link later composes as the player set it up.

#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* kVariable = "XCOMPOSEFILE";

class ComposeTableTest : public ::testing::TestWithParam<std::optional<std::string>> {};

TEST_P(ComposeTableTest, OpeningTheWindowLeavesThePlayersComposeFileAsItWas) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run under xvfb-run";
    }
    const std::optional<std::string>& named = GetParam();
    named ? setenv(kVariable, named->c_str(), 1) : unsetenv(kVariable);
    std::string error;
    const auto window = engine::Window::Open({"compose", 320, 200, false, "software"}, error);
    ASSERT_NE(window, nullptr) << error;
    const char* after = std::getenv(kVariable);
    EXPECT_EQ(after != nullptr, named.has_value());
    if (after != nullptr && named) {
        EXPECT_EQ(after, *named);
    }
}

INSTANTIATE_TEST_SUITE_P(Environments, ComposeTableTest,
                         ::testing::Values(std::nullopt,
                                           std::optional<std::string>("/tmp/compose")),
                         [](const auto& info) { return info.param ? "Named" : "Unset"; });

} // namespace
