#include "platform/device/png_file.h"
#include "platform/device/screen_capture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <ctime>
#include <filesystem>

namespace {

TEST(PngFile, WritesRgbThatReadsBackTheSame) {
    engine::RgbImage image{7, 3, {}};
    for (int i = 0; i < 7 * 3 * 3; ++i) {
        image.pixels.push_back(static_cast<uint8_t>(i * 11));
    }
    const auto path = std::filesystem::temp_directory_path() /
                      ("velmora-png-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(engine::WritePng(path, image, error)) << error;
    const auto back = engine::ReadPng(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 7);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->pixels, image.pixels);
}

TEST(PngFile, AFileThatCannotBeWrittenIsReported) {
    std::string error;
    EXPECT_FALSE(engine::WritePng("/nonexistent-folder/x.png", {1, 1, {0, 0, 0}}, error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
    EXPECT_FALSE(engine::ReadPng("/nonexistent-folder/x.png").has_value());
}

TEST(ScreenCapture, CapturesGoToTheVelmoraFolderNamedByDate) {
    const auto data =
        std::filesystem::temp_directory_path() / ("velmora-capture-" + std::to_string(::getpid()));
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 4;
    when.tm_mday = 7;
    when.tm_hour = 13;
    when.tm_min = 5;
    when.tm_sec = 9;
    const auto path =
        engine::CaptureFilePath(data, std::chrono::system_clock::from_time_t(std::mktime(&when)));
    EXPECT_EQ(path, data / "Velmora" / "TempImages2024-05-07-13-05-09.png");
    EXPECT_TRUE(std::filesystem::is_directory(data / "Velmora"));
    std::filesystem::remove_all(data);
}

} // namespace
