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

// The command's stdout and exit status.
RunResult Run(const std::string& command) {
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

RunResult RunGame(const std::string& arguments, const std::string& environment = "") {
    return Run("env -u VELMORA_DATA_DIR " + environment + " " VELMORA_BINARY " " + arguments +
               " 2>/dev/null");
}

// What the game writes to stderr, the player's log.
std::string GameLog(const std::string& arguments) {
    return Run("env -u VELMORA_DATA_DIR " VELMORA_BINARY " " + arguments + " 2>&1 >/dev/null").out;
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
    EXPECT_EQ(r.out, "scene = Startup\n");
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

// The race's developer lines ("Is Ai" when the roles are handed out at 4.5 s) are debug lines.
TEST_F(CommandLineTest, DebugLinesReachThePlayersLogOnlyAtTheDebugLevel) {
    const std::string race = WriteScript("scene Track1\nwait 6\n");
    struct Case {
        const char* flags;
        bool debugLines;
    };
    for (const Case& c : {Case{"", false}, Case{"--log-level info ", false},
                          Case{"--log-level error ", false}, Case{"--log-level debug ", true}}) {
        SCOPED_TRACE(c.flags);
        const std::string log = GameLog(std::string("--headless ") + c.flags + "--script " + race);
        EXPECT_EQ(log.find("[debug] Is Ai\n") != std::string::npos, c.debugLines) << log;
        EXPECT_EQ(log.find("Is Ai False") != std::string::npos, c.debugLines) << log;
    }
}

// H on the home screen erases every stored key only with the developer flag.
TEST_F(CommandLineTest, TheResetKeyWorksOnlyWithTheDeveloperFlag) {
    const std::string script = WriteScript("scene Home_Screen\nwait 1\nset pref Coins int 900\n"
                                           "key down H\nframes 2\nkey up H\nframes 1\n"
                                           "print pref Coins int\n");
    EXPECT_EQ(RunGame("--headless --script " + script).out, "Coins = 900\n");
    EXPECT_EQ(RunGame("--headless --developer --script " + script).out, "Coins = 0\n");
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

// Without a temporary directory a headless run has nowhere of its own to keep its data: it
// refuses, rather than fall back to the player's.
TEST_F(CommandLineTest, HeadlessWithoutATemporaryDirectoryRefusesToRun) {
    const auto home = Folder("velmora-cli-home");
    const std::string write = WriteScript("set pref Coins int 1200\n");
    for (const std::string& tmp : {std::string("/nonexistent"), write}) {
        SCOPED_TRACE(tmp);
        const RunResult r = RunGame("--headless --script " + write,
                                    "TMPDIR=" + tmp + " XDG_DATA_HOME= HOME=" + home.string());
        EXPECT_EQ(r.status, 1);
        EXPECT_FALSE(std::filesystem::exists(home / ".local" / "share" / "velmora-racing"));
    }
}

TEST_F(CommandLineTest, MalformedScriptAndUnknownOptionsExitTwo) {
    EXPECT_EQ(RunGame("--headless --script " + WriteScript("jump around\n")).status, 2);
    EXPECT_EQ(RunGame("--headless --script /nonexistent/velmora.script").status, 2);
    const auto folder = Folder("velmora-cli-folder");
    std::filesystem::create_directories(folder);
    EXPECT_EQ(RunGame("--headless --script " + folder.string()).status, 2);
    EXPECT_EQ(RunGame("--bogus").status, 2);
    EXPECT_EQ(RunGame("--log-level loud").status, 2);
    EXPECT_EQ(RunGame("--headless --log-level").status, 2);
    EXPECT_EQ(RunGame("--headless --scene Atlantis").status, 2);
}

} // namespace

namespace {

// A 5:4 screen lays the race out for its own width: the gas pedal sits nearer the middle.
TEST_F(CommandLineTest, TheWindowStepGivesAHeadlessRunAScreenOfThatShape) {
    const std::string race = WriteScript("set pref currentTrack int 1\nscene Track1\nwait 4\n"
                                         "locate Gas\nwindow 900 720\nframes 2\nlocate Gas\n");
    const RunResult r = RunGame("--headless --script " + race);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Gas.screen = 1161 574\nGas.screen = 781 574\n");
    EXPECT_EQ(RunGame("--headless --script " + WriteScript("window 900\n")).status, 2);
}

} // namespace
