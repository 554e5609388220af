/*
 * Checks that images survive a trip through a PNG file and that screen captures get the right
 * folder, prefix and a name of their own. Files go under the system's temporary directory with the
 * process id in the name, so test runs side by side don't collide.
 */
#include "platform/device/png_file.h"
#include "platform/device/screen_capture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace {

TEST(PngFile, WritesRgbThatReadsBackTheSame) {
    engine::RgbImage image{7, 3, {}};
    for (int i = 0; i < 7 * 3 * 3; ++i) {
        // The cast wraps at 256, so the 63 bytes spread over the whole range: i = 23 gives 253 and
        // i = 24 gives 264, stored as 8.
        image.pixels.push_back(static_cast<uint8_t>(i * 11));
    }
    const auto path = std::filesystem::temp_directory_path() /
                      ("velmora-png-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(engine::WritePng(path, image, error)) << error;
    const auto back = engine::ReadPng(path);
    // Removed before the checks, so a failed one leaves no file behind.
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

TEST(ScreenCapture, CapturesGoToTheDefsFolderWithItsPrefix) {
    const auto data =
        std::filesystem::temp_directory_path() / ("engine-capture-" + std::to_string(::getpid()));
    const auto now = std::chrono::system_clock::now();
    const auto shot = engine::CaptureFilePath({data / "shots", "Shot"}, now);
    EXPECT_EQ(shot.parent_path(), data / "shots");
    // The 2 is the first digit of the year, which shows that the time follows the prefix directly.
    EXPECT_TRUE(shot.filename().string().starts_with("Shot2")) << shot;
    EXPECT_EQ(shot.extension(), ".png");
    EXPECT_TRUE(std::filesystem::is_directory(data / "shots"));
    // A def with only a folder falls back to the prefix "Capture".
    const auto plain = engine::CaptureFilePath({data}, now);
    EXPECT_EQ(plain.parent_path(), data);
    EXPECT_TRUE(plain.filename().string().starts_with("Capture2")) << plain;
    std::filesystem::remove_all(data);
}

// Two captures within one second get one name from the clock: the first keeps it, the next
// ones are numbered, and none overwrites another.
TEST(ScreenCapture, CapturesOfOneNameAreAllKept) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("engine-captures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA8888);
    // A software renderer draws into the surface, so no window or display is needed.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    engine::ScreenCapture capture;
    const auto name = folder / "Shot2024-05-07-13-05-09.png";
    capture.RequestUnique(name);
    // Both requests wait for the same TakePending, so the second must get its number while the
    // first may not be on disk yet. The third comes after the files are written and has to avoid
    // those too.
    capture.RequestUnique(name);
    capture.TakePending(renderer);
    capture.RequestUnique(name);
    capture.TakePending(renderer);
    EXPECT_EQ(capture.savedCount(), 3);
    for (const char* saved : {"Shot2024-05-07-13-05-09.png", "Shot2024-05-07-13-05-09-2.png",
                              "Shot2024-05-07-13-05-09-3.png"}) {
        EXPECT_TRUE(engine::ReadPng(folder / saved).has_value()) << saved;
    }
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(folder);
}

} // namespace
