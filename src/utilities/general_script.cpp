/*
 * Saves screen captures and records logged errors. TakeScreenShot fixes the name at once and
 * starts Capture, which spans two frame ends before handing the picture to SaveImageForSharing.
 * Separately, a log listener copies each error line into lastLoggedError until the component is
 * disabled or destroyed.
 */
#include "utilities/general_script.h"

#include "utilities/capture_name.h"

#include "platform/core/engine.h"
#include "platform/device/png_file.h"
#include "platform/device/screen_capture.h"
#include "platform/log/log.h"

#include <exception>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

namespace {

std::tm LocalTime(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // The re-entrant form fills the caller's own struct instead of a buffer shared by the whole
    // process.
    localtime_r(&seconds, &local);
    return local;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

void GeneralScript::Awake() {
    try {
        // The first component to wake keeps the slot; a later one does not replace it while it is
        // set.
        if (!_instance || _instance.get() == this) {
            _instance = this;
        }
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("Exception Occour : ") + e.what());
    }
}

void GeneralScript::Start() {
    isExceptionHandlingSetup = false;
    SetupExceptionHandling();
}

void GeneralScript::SetupExceptionHandling() {
    if (isExceptionHandlingSetup) {
        return;
    }
    isExceptionHandlingSetup = true;
    // The callback holds a bare this, so it must be removed before the component goes away.
    listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            lastLoggedError = std::string(line);
        }
    });
}

void GeneralScript::OnDisable() {
    StopListening();
}

void GeneralScript::OnDestroy() {
    StopListening();
}

void GeneralScript::StopListening() {
    // Zero means no listener, so being disabled and then destroyed removes it just once.
    if (listener_ != 0) {
        engine::Log::RemoveListener(listener_);
        listener_ = 0;
    }
}

void GeneralScript::SendExceptionEmail(std::string_view exception, std::string_view function) {
    engine::Log::Error("Exception in " + std::string(function) + ": " + std::string(exception));
}

void GeneralScript::TakeScreenShot(engine::Ref<engine::SceneObject> objectToTempHide,
                                   engine::Ref<engine::SceneObject> objectToShowOnScreenShot) {
    currentDateTime = LocalTime(now());
    fileNameByDate = FileNameByDate(currentDateTime);
    StartSequence(
        Capture(std::move(objectToTempHide), std::move(objectToShowOnScreenShot), fileNameByDate));
}

// Each capture saves its own picture under its own name, however many run at once.
engine::Sequence GeneralScript::Capture(engine::Ref<engine::SceneObject> hide,
                                        engine::Ref<engine::SceneObject> show,
                                        std::string dateName) {
    SetActive(hide, false);
    SetActive(show, true);
    // Lets a frame finish with the objects switched, so that the grab does not catch the earlier
    // view.
    co_await engine::EndOfFrame{};
    auto* screen = engine().services().Find<engine::ScreenCapture>();
    // Shared with the callback, so the image outlives whichever of the two finishes first.
    auto picture = std::make_shared<engine::RgbImage>();
    if (screen != nullptr) {
        screen->Grab([picture](engine::RgbImage frame) { *picture = std::move(frame); });
    }
    co_await engine::EndOfFrame{};
    // Restored before the checks below, so the scene comes back even when no picture arrived.
    SetActive(hide, true);
    SetActive(show, false);
    textureToSave = *picture;
    const auto* captures = engine().services().Find<engine::CaptureDef>();
    // An image without pixels means that the grab delivered nothing, either for lack of a screen
    // service or because no frame came.
    if (textureToSave.pixels.empty() || captures == nullptr) {
        engine::Log::Info("No screen to capture; nothing was saved.");
        co_return;
    }
    SaveImageForSharing(textureToSave, captures->folder, captures->filePrefix + dateName);
}

void GeneralScript::SaveImageForSharing(const engine::RgbImage& texture,
                                        const std::filesystem::path& folder,
                                        const std::string& pictureName) {
    // The result is not checked here; a folder that could not be made shows up as a failed write
    // below.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = FreshCapturePath(folder, pictureName);
    std::string error;
    if (!engine::WritePng(path, texture, error)) {
        engine::Log::Error("The screen capture could not be saved: " + error);
        return;
    }
    // Set only after a successful write, so a failure leaves the path of the previous picture.
    imageFinalPath = path.string();
    engine::Log::Info("Screen saved to " + imageFinalPath);
}
