/*
 * Reads the renderer's pixels and writes them to PNG files or hands them to callbacks. Requests
 * only queue up in ScreenCapture; TakePending serves both queues, callbacks first, and records the
 * outcome of each file. CaptureFilePath builds a dated name, and RequestUnique keeps such names
 * from colliding.
 */
#include "platform/device/screen_capture.h"

#include "platform/device/png_file.h"
#include "platform/log/log.h"
#if defined(__EMSCRIPTEN__)
#include "platform/web/browser_page.h"
#endif

#include <algorithm>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// In the browser a capture is the player's as a download; the copy in memory goes.
void Deliver([[maybe_unused]] const std::filesystem::path& file) {
#if defined(__EMSCRIPTEN__)
    // The download must be offered first, since the file is gone after the removal.
    OfferDownload(file);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
#endif
}

} // namespace

RgbImage ReadScreenPixels(SDL_Renderer* renderer) {
    RgbImage image;
    SDL_GetRendererOutputSize(renderer, &image.width, &image.height);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 3);
    // The pitch of three bytes per pixel packs the rows as RgbImage expects. A failed read returns
    // an empty image, which SaveScreenPng recognises by its missing pixels.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, image.pixels.data(),
                             image.width * 3) != 0) {
        image = {};
    }
    return image;
}

bool SaveScreenPng(SDL_Renderer* renderer, const std::filesystem::path& path, std::string& error) {
    const RgbImage image = ReadScreenPixels(renderer);
    if (image.pixels.empty()) {
        error = std::string("cannot read the screen: ") + SDL_GetError();
        return false;
    }
    return WritePng(path, image, error);
}

std::filesystem::path CaptureFilePath(const CaptureDef& def,
                                      std::chrono::system_clock::time_point when) {
    std::error_code ignored;
    // An error here is left to the later write, which fails to open its file and reports that.
    std::filesystem::create_directories(def.folder, ignored);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    // Local time down to the second, such as "2024-03-05-14-07-09"; two captures within one second
    // get the same path.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H-%M-%S", &local);
    return def.folder / (def.filePrefix + stamp + ".png");
}

void ScreenCapture::Request(std::filesystem::path path) {
    pending_.push_back(std::move(path));
}

void ScreenCapture::Grab(std::function<void(RgbImage)> take) {
    grabs_.push_back(std::move(take));
}

void ScreenCapture::RequestUnique(const std::filesystem::path& path) {
    std::filesystem::path candidate = path;
    // Queued paths count as taken too, because their files do not exist until TakePending runs.
    const auto taken = [this](const std::filesystem::path& name) {
        std::error_code ignored;
        return std::filesystem::exists(name, ignored) ||
               std::find(pending_.begin(), pending_.end(), name) != pending_.end();
    };
    for (int n = 2; taken(candidate); ++n) {
        // Built from the original path each time, so suffixes do not pile up: "a.png" is followed
        // by "a-2.png" and "a-3.png", not "a-2-3.png".
        candidate = path.parent_path() /
                    (path.stem().string() + "-" + std::to_string(n) + path.extension().string());
    }
    Request(std::move(candidate));
}

void ScreenCapture::TakePending(SDL_Renderer* renderer) {
    if (!grabs_.empty()) {
        // One read serves all the callbacks; if it fails, they receive an empty image.
        const RgbImage frame = ReadScreenPixels(renderer);
        // A taker may ask for the next frame: it waits for that one.
        for (const auto& take : std::exchange(grabs_, {})) {
            take(frame);
        }
    }
    for (const auto& path : pending_) {
        std::string error;
        if (SaveScreenPng(renderer, path, error)) {
            lastError_.reset();
            ++saved_;
            Log::Info("Screen saved to " + path.string());
            Deliver(path);
        } else {
            lastError_ = error;
            Log::Error(error);
        }
    }
    // Failed captures are dropped as well, not tried again on the next frame.
    pending_.clear();
}

} // namespace engine
