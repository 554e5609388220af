#pragma once

// A capture of the next frame the window draws, read back from its PNG file.

#include "app/backends.h"

#include "platform/device/png_file.h"

#include "support/headless.h"

#include <gtest/gtest.h>

#include <filesystem>

inline engine::RgbImage CaptureNextFrame(app::Backends& backends,
                                         testing_support::HeadlessEngine& h,
                                         const std::filesystem::path& path) {
    backends.capture()->Request(path);
    h.Frames(1);
    auto image = engine::ReadPng(path);
    EXPECT_TRUE(image.has_value()) << path;
    return image.value_or(engine::RgbImage{});
}
