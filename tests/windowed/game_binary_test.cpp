// The game binary with a window under Xvfb, driven by a script that saves a screenshot.

#include "platform/device/png_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(GameBinary, AScriptDrivesTheWindowedGameAndSavesAScreenshot) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run under xvfb-run";
    }
    const fs::path folder =
        fs::temp_directory_path() / ("velmora-binary-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path script = folder / "drive.script";
    const fs::path shot = folder / "shot.png";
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
    EXPECT_EQ(line.rfind("Demo Car.x = ", 0), 0u) << line;
    EXPECT_GT(std::stof(line.substr(13)), 5);
    fs::remove_all(folder);
}

} // namespace
