#pragma once

// Screen captures: the pixels of the last drawn frame as RGB, written as PNG. A capture asked
// for during a frame is taken once that frame is drawn and before it is shown, the one moment
// the picture is complete.

#include "platform/device/rgb_image.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

RgbImage ReadScreenPixels(SDL_Renderer* renderer);
// Reads the screen now and writes it; false, with the reason in `error`, on failure.
bool SaveScreenPng(SDL_Renderer* renderer, const std::filesystem::path& path, std::string& error);

// Where a game's screen captures go: "<folder>/<filePrefix><date and time>.png".
struct CaptureDef {
    std::filesystem::path folder; // created when missing
    std::string filePrefix = "Capture";
};

std::filesystem::path CaptureFilePath(const CaptureDef& def,
                                      std::chrono::system_clock::time_point when);

class ScreenCapture {
public:
    void Request(std::filesystem::path path);
    // As Request, but a name that a file or a capture asked for already has becomes
    // "<name>-2.png", "<name>-3.png", ...: two captures within one second are both kept.
    void RequestUnique(const std::filesystem::path& path);
    bool Busy() const { return !pending_.empty(); }
    // Called between drawing and presenting.
    void TakePending(SDL_Renderer* renderer);
    const std::optional<std::string>& lastError() const { return lastError_; }
    int savedCount() const { return saved_; }

private:
    std::vector<std::filesystem::path> pending_;
    std::optional<std::string> lastError_;
    int saved_ = 0;
};

} // namespace engine
