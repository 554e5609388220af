#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Log, TheSwitchSilencesInformationAndErrorsAlike) {
    std::vector<std::string> lines;
    engine::Log::SetConsole(false);
    const int id = engine::Log::AddListener([&lines](engine::LogLevel level, std::string_view m) {
        lines.push_back((level == engine::LogLevel::Error ? "E " : "I ") + std::string(m));
    });
    engine::Log::Info("Is Ai");
    engine::Log::SetEnabled(false);
    engine::Log::Info("dropped");
    engine::Log::Error("dropped too");
    engine::Log::SetEnabled(true);
    engine::Log::Error("Ad failed");
    engine::Log::RemoveListener(id);
    engine::Log::Info("after removal");
    engine::Log::SetConsole(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"I Is Ai", "E Ad failed"}));
}

} // namespace
