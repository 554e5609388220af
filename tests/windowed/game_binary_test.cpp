// The game binary with a window under Xvfb, driven by a script that saves a screenshot.

#include "platform/device/png_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// The game runs as a separate process, so it can be judged only by what it leaves behind: its exit
// status, the saved picture and the line it prints.
TEST(GameBinary, AScriptDrivesTheWindowedGameAndSavesAScreenshot) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run under xvfb-run";
    }
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders.
    const fs::path folder =
        fs::temp_directory_path() / ("velmora-binary-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path script = folder / "drive.script";
    const fs::path shot = folder / "shot.png";
    // The stream is a temporary, destroyed at the end of this statement, so the script is flushed
    // and closed before the game reads it.
    std::ofstream(script) << "press Gas\nwait 1.5\nscreenshot " << shot.string()
                          << "\nrelease Gas\nprint object Demo Car x\n";
    const std::string command = "VELMORA_DATA_DIR=" + folder.string() +
                                " " VELMORA_BINARY " --scene Sandbox_Render --script " +
                                script.string() + " > " + (folder / "out.txt").string() +
                                " 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto image = engine::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 1280);
    std::ifstream out(folder / "out.txt");
    std::string line;
    std::getline(out, line);
    // rfind with position 0 can match only at the start of the line, which makes this a prefix
    // test.
    EXPECT_EQ(line.rfind("Demo Car.x = ", 0), 0u) << line;
    // The prefix "Demo Car.x = " is 13 characters long, so the number starts at index 13.
    EXPECT_GT(std::stof(line.substr(13)), 5);
    fs::remove_all(folder);
}

// The sounds are made on a worker thread in the first windowed run and kept in the data
// directory; a damaged file there is made again.
TEST(GameBinary, TheWindowedGameKeepsItsSoundsAndRemakesADamagedCache) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run under xvfb-run";
    }
    const fs::path folder =
        fs::temp_directory_path() / ("velmora-sounds-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path script = folder / "wait.script";
    std::ofstream(script) << "realwait 4\n";
    const fs::path cache = folder / "sounds.cache";
    // OpenAL Soft's null driver lets the game play its sounds without an audio device. Standard
    // error goes to the log, which is where the messages are looked for.
    const std::string command = "ALSOFT_DRIVERS=null VELMORA_DATA_DIR=" + folder.string() +
                                " " VELMORA_BINARY " --script " + script.string() +
                                " > /dev/null 2>" + (folder / "log.txt").string();
    // Blocks until the game exits, then returns what that run alone wrote to standard error, as
    // the shell empties the log at the start of each run.
    auto run = [&] {
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 0);
        std::ifstream in(folder / "log.txt");
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    run();
    ASSERT_TRUE(fs::exists(cache));
    const auto size = fs::file_size(cache);
    EXPECT_GT(size, 100000u) << "every sound, music included";
    // Leaves 17 bytes in place of the whole cache, so the size check below passes only if the file
    // was written again in full.
    std::ofstream(cache, std::ios::binary | std::ios::trunc) << "not a sound cache";
    EXPECT_NE(run().find("The sound cache is damaged"), std::string::npos);
    EXPECT_EQ(fs::file_size(cache), size);
    // The third run finds the remade cache. A single mention of "sound" in its log fails the test,
    // the damage message included.
    EXPECT_EQ(run().find("sound"), std::string::npos) << "read back, nothing said";
    fs::remove_all(folder);
}

} // namespace
