#pragma once

// The engine's outside world for one run. Headless: the UI's layout and routing, the control
// bindings, a silent audio system and the ads SDK on the house-ad network, no window.
// Windowed: also the SDL window with its event pump, the world and UI renderers, screen
// captures and OpenAL sound.

#include "platform/ads/house/house_ad_network.h"
#include "platform/ads/mobile_ads.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_maker.h"
#include "platform/device/screen_capture.h"
#include "platform/input/control_bindings.h"
#include "platform/input/input.h"
#include "platform/render/sdl/renderer.h"
#include "platform/ui/sdl/canvas_renderer.h"
#include "platform/ui/ui_system.h"
#include "platform/window/event_pump.h"
#include "platform/window/presenter.h"
#include "platform/window/window.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Resources;
}

namespace app {

struct Options;

class Backends {
public:
    Backends(engine::Engine& engine, const Options& options);
    ~Backends();
    Backends(const Backends&) = delete;
    Backends& operator=(const Backends&) = delete;

    // Opens the window and starts opening the sound device (windowed runs); false with
    // `error` when no window opens.
    bool OpenWindowed(const std::filesystem::path& dataDirectory, std::string& error);
    // Adds the systems to the engine in the order of one frame.
    void Attach();
    // Windowed, makes the samples of every clip among the resources on a worker thread, from
    // and into the sound cache of the data directory. Headless runs make none: their sources
    // keep time without samples.
    void MakeSounds(const engine::Resources& resources, const std::filesystem::path& dataDirectory);

    engine::Input& input() { return input_; }
    engine::UiSystem& ui() { return ui_; }
    engine::ScreenCapture* capture() { return window_ ? &capture_ : nullptr; }
    engine::Window* window() { return window_.get(); }

private:
    static engine::ads::HouseAdSettings DefaultAdSettings();

    engine::Engine& engine_;
    engine::Input input_;
    engine::UiSystem ui_;
    engine::ControlBindings bindings_;
    engine::ScreenCapture capture_;
    // Without creatives every request finds no fill, until the game gives its own.
    engine::ads::HouseAdNetwork houseAds_{engine_, DefaultAdSettings()};
    engine::ads::MobileAds ads_{engine_, houseAds_}; // a service of the engine from here on
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::EventPump> pump_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::CanvasRenderer> canvas_;
    std::unique_ptr<engine::Presenter> presenter_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<engine::ClipMaker> soundMaker_; // first to stop
};

} // namespace app
