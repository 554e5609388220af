// Runs the game binary the way tests, benchmarks and people checking a build do.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct RunResult {
    int status = -1;
    std::string out;
};

RunResult RunGame(const std::string& arguments, const std::string& environment = "") {
    const std::string command = "env -u VELMORA_DATA_DIR " + environment + " " VELMORA_BINARY " " +
                                arguments + " 2>/dev/null";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        result.out += buffer;
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class CommandLineTest : public ::testing::Test {
protected:
    std::string WriteScript(const std::string& text) {
        const auto path = std::filesystem::temp_directory_path() /
                          ("velmora-cli-" + std::to_string(::getpid()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                           std::to_string(files_.size()));
        std::ofstream(path) << text;
        files_.push_back(path);
        return path.string();
    }
    // A folder of this name under the system's temporary one, removed at the end.
    std::filesystem::path Folder(const std::string& name) {
        files_.push_back(std::filesystem::temp_directory_path() /
                         (name + "-" + std::to_string(::getpid())));
        return files_.back();
    }
    ~CommandLineTest() override {
        for (const auto& f : files_) {
            std::filesystem::remove_all(f);
        }
    }
    std::vector<std::filesystem::path> files_;
};

TEST_F(CommandLineTest, HeadlessScriptOpensOnTheStartupSceneAndExitsZero) {
    const RunResult r = RunGame("--headless --script " + WriteScript("print scene\nwait 1\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "scene = Track1\n");
}

TEST_F(CommandLineTest, DataDirectoryKeepsPrefsBetweenRunsAndHeadlessStartsClean) {
    const auto dir = Folder("velmora-cli-data");
    const std::string inDir = "VELMORA_DATA_DIR=" + dir.string();
    const std::string write = WriteScript("set pref Coins int 1200\n");
    ASSERT_EQ(RunGame("--headless --script " + write, inDir).status, 0);
    const std::string read = WriteScript("print pref Coins int\n");
    EXPECT_EQ(RunGame("--headless --script " + read, inDir).out, "Coins = 1200\n");
    EXPECT_EQ(RunGame("--headless --script " + read).out, "Coins = 0\n");
}

TEST_F(CommandLineTest, AHeadlessRaceMakesNoSound) {
    const auto dir = Folder("velmora-cli-silent");
    const RunResult r = RunGame("--headless --script " + WriteScript("wait 6\n"),
                                "VELMORA_DATA_DIR=" + dir.string());
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.db"));
    EXPECT_FALSE(std::filesystem::exists(dir / "sounds.cache"));
}

// Set but empty is unset, as everywhere the variable is read: the player's own data, which the
// run would fall back to, stays untouched.
TEST_F(CommandLineTest, HeadlessWithAnEmptyDataDirectoryVariableStartsClean) {
    const auto home = Folder("velmora-cli-home");
    const std::string environment = "VELMORA_DATA_DIR= XDG_DATA_HOME= HOME=" + home.string();
    const std::string write = WriteScript("set pref Coins int 1200\n");
    ASSERT_EQ(RunGame("--headless --script " + write, environment).status, 0);
    EXPECT_FALSE(std::filesystem::exists(home / ".local" / "share" / "velmora-racing"));
}

TEST_F(CommandLineTest, MalformedScriptAndUnknownOptionsExitTwo) {
    EXPECT_EQ(RunGame("--headless --script " + WriteScript("jump around\n")).status, 2);
    EXPECT_EQ(RunGame("--headless --script /nonexistent/velmora.script").status, 2);
    EXPECT_EQ(RunGame("--bogus").status, 2);
    EXPECT_EQ(RunGame("--headless --scene Atlantis").status, 2);
}

} // namespace
