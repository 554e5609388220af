#pragma once

// The next frame of the game's window, saved as a PNG file and read back.

#include "app/backends.h"

#include "platform/device/png_file.h"

#include "support/headless.h"

#include <gtest/gtest.h>

#include <filesystem>

inline engine::RgbImage CaptureFrame(app::Backends& backends, testing_support::HeadlessEngine& h,
                                     const std::filesystem::path& path) {
    backends.capture()->Request(path);
    h.Frames(1);
    auto image = engine::ReadPng(path);
    EXPECT_TRUE(image.has_value()) << path;
    return image.value_or(engine::RgbImage{});
}
