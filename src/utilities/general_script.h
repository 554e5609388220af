#pragma once

// The game's utility component: a screen capture saved as a PNG file for sharing, a listener
// on the log, and the report of exceptions that the ad components catch. The report needs no
// live component, so nothing caught ever goes unreported.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/device/rgb_image.h"
#include "platform/sequence/sequence.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class GeneralScript : public engine::Component {
public:
    static constexpr std::string_view kFunctionNotSet = "function not set";

    static inline engine::Ref<GeneralScript> _instance;

    engine::RgbImage textureToSave;
    std::tm currentDateTime{};
    std::string fileNameByDate;
    std::string imageFinalPath;
    bool isExceptionHandlingSetup = false;
    // The last error line the listener heard.
    std::string lastLoggedError;
    // When a capture is asked for; tests set the day.
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;

    // Captures the next drawn frame with `objectToTempHide` hidden and `objectToShowOnScreenShot`
    // shown (each when given), then puts both back; returns at once.
    void TakeScreenShot(engine::Ref<engine::SceneObject> objectToTempHide = {},
                        engine::Ref<engine::SceneObject> objectToShowOnScreenShot = {});
    void SetupExceptionHandling();
    // Logs `exception` as an error of `function`.
    static void SendExceptionEmail(std::string_view exception,
                                   std::string_view function = kFunctionNotSet);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Sequence Capture(engine::Ref<engine::SceneObject> hide,
                             engine::Ref<engine::SceneObject> show, std::string dateName);
    void SaveImageForSharing(const engine::RgbImage& texture, const std::filesystem::path& folder,
                             const std::string& pictureName);
    void StopListening();

    int listener_ = 0;
};
