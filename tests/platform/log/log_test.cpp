/*
 * Checks the engine's log from outside: which lines a listener receives, which reach stderr, and
 * which words name a level. The log's switches belong to the whole process, so a test that changes
 * one sets it back before it ends. Listeners capture local vectors by reference and are therefore
 * removed by their id before those vectors go away.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Log, TheSwitchSilencesInformationAndErrorsAlike) {
    std::vector<std::string> lines;
    engine::Log::SetConsole(false);
    const int id = engine::Log::AddListener([&lines](engine::LogLevel level, std::string_view m) {
        // Anything but Error gets the "I " prefix, so one comparison of the vector checks text,
        // level and order together.
        lines.push_back((level == engine::LogLevel::Error ? "E " : "I ") + std::string(m));
    });
    engine::Log::Info("Is Ai");
    engine::Log::SetEnabled(false);
    engine::Log::Info("dropped");
    engine::Log::Error("dropped too");
    engine::Log::SetEnabled(true);
    engine::Log::Error("Ad failed");
    engine::Log::RemoveListener(id);
    // Sent with the listener gone and the console still off, so it must show up neither in lines
    // nor in the test output.
    engine::Log::Info("after removal");
    engine::Log::SetConsole(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"I Is Ai", "E Ad failed"}));
}

// The console shows lines from the level up; listeners see every line with its level.
TEST(Log, TheLevelKeepsLowerLinesOffTheConsoleOnly) {
    struct Case {
        engine::LogLevel level;
        const char* console;
    };
    const Case cases[] = {
        {engine::LogLevel::Debug, "[debug] Is Ai\n[info] Screen saved\n[error] Ad failed\n"},
        {engine::LogLevel::Info, "[info] Screen saved\n[error] Ad failed\n"},
        {engine::LogLevel::Error, "[error] Ad failed\n"},
    };
    const engine::LogLevel before = engine::Log::Level();
    EXPECT_EQ(before, engine::LogLevel::Info) << "debug lines stay off the console by default";
    for (const Case& c : cases) {
        std::vector<engine::LogLevel> heard;
        const int id = engine::Log::AddListener(
            [&heard](engine::LogLevel level, std::string_view) { heard.push_back(level); });
        engine::Log::SetLevel(c.level);
        ::testing::internal::CaptureStderr();
        engine::Log::Debug("Is Ai");
        engine::Log::Info("Screen saved");
        engine::Log::Error("Ad failed");
        // Fetching the text also ends the capture, which is why each case starts its own.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.console);
        engine::Log::RemoveListener(id);
        EXPECT_EQ(heard,
                  (std::vector<engine::LogLevel>{engine::LogLevel::Debug, engine::LogLevel::Info,
                                                 engine::LogLevel::Error}));
    }
    engine::Log::SetLevel(before);
}

TEST(Log, LevelsAreNamedByTheirWords) {
    EXPECT_EQ(engine::Log::LevelNamed("debug"), engine::LogLevel::Debug);
    EXPECT_EQ(engine::Log::LevelNamed("info"), engine::LogLevel::Info);
    EXPECT_EQ(engine::Log::LevelNamed("error"), engine::LogLevel::Error);
    // Matching is case-sensitive, and an unknown word gives nullopt instead of some fallback
    // level.
    EXPECT_EQ(engine::Log::LevelNamed("Debug"), std::nullopt);
    EXPECT_EQ(engine::Log::LevelNamed(""), std::nullopt);
}

} // namespace
