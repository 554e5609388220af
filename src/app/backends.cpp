/*
 * Owns the devices and systems the engine runs on, and connects them to it. The constructor
 * prepares input, UI and bindings; OpenWindowed adds the window, drawing, sound and device
 * handlers; Attach then registers whatever exists as systems and services. A null `window_` marks
 * a headless run throughout, and the later steps and the destructor branch on it. OpenWindowed has
 * to come before Attach, and MakeSounds after the clips are registered. The destructor takes
 * everything back out of the engine, which must therefore outlive this object.
 */
#include "app/backends.h"

#include "app/engine_defs.h"
#include "app/options.h"
#include "state/controls.h"

#include "platform/core/engine.h"
#include "platform/device/icmp_ping.h"
#include "platform/device/network_reachability.h"
#include "platform/device/open_link.h"
#include "platform/device/vibration.h"
#include "platform/device/window_size.h"
#include "platform/log/log.h"
#include "platform/render/screen_shake.h"

#include <future>

namespace app {
namespace {

// Failure is not fatal: the reason is logged and null returned, which stands for silence.
std::unique_ptr<engine::AudioDevice> OpenSound() {
    std::string error;
    auto device = engine::AudioDevice::Open(error);
    if (device == nullptr) {
        engine::Log::Info("No sound: " + error + "; the game runs silent.");
    }
    return device;
}

// Opened on a thread of its own; the browser build has one thread, so there it opens at once.
std::future<std::unique_ptr<engine::AudioDevice>> OpenSoundSoon() {
#if defined(__EMSCRIPTEN__)
    // The value is set before the future is handed out, so it is ready at once; the shared state
    // outlives the local promise.
    std::promise<std::unique_ptr<engine::AudioDevice>> opened;
    opened.set_value(OpenSound());
    return opened.get_future();
#else
    // The explicit policy matters: with the default one the library may defer the call until
    // someone asks for the result, and then open the device on that thread.
    return std::async(std::launch::async, OpenSound);
#endif
}

} // namespace
namespace {
constexpr const char* kSoundCacheName = "sounds.cache";
}

Backends::Backends(engine::Engine& engine, const Options& options,
                   engine::ads::HouseAdSettings houseAds)
    : engine_(engine), ui_(engine), bindings_(input_, ui_, controls::Bindings()),
      houseAds_(engine, std::move(houseAds)) {
    bindings_.keyboardAxis = options.keyboardAxis;
    engine.drawsFrames = !options.headless;
}

Backends::~Backends() {
    // Only OpenWindowed sets these handlers, and it does so after the window has opened. Several
    // capture `this`, so they must be cleared before the members go.
    if (window_) {
        engine::SetVibrationHandler(nullptr);
        engine::SetScreenShakeHandler(nullptr);
        engine::SetLinkOpener(nullptr);
        engine::SetWindowHeightHandler(nullptr);
        engine::SetReachabilityProbe(nullptr);
        engine::SetPinger(nullptr);
    }
    // The scene closes after these are gone: its components must not find them.
    engine::Services& services = engine_.services();
    services.Provide<engine::Input>(nullptr);
    services.Provide<engine::UiSystem>(nullptr);
    services.Provide<engine::ControlBindings>(nullptr);
    services.Provide<engine::AudioSystem>(nullptr);
    services.Provide<engine::ScreenCapture>(nullptr);
    // The casts give the list one element type and keep null pointers null. In a headless run the
    // pump, renderer, canvas and presenter are null and get skipped.
    for (engine::System* system :
         {static_cast<engine::System*>(pump_.get()), static_cast<engine::System*>(&input_),
          static_cast<engine::System*>(&bindings_), static_cast<engine::System*>(&ui_),
          static_cast<engine::System*>(audio_.get()), static_cast<engine::System*>(renderer_.get()),
          static_cast<engine::System*>(canvas_.get()),
          static_cast<engine::System*>(presenter_.get())}) {
        if (system != nullptr) {
            engine_.RemoveSystem(*system);
        }
    }
}

// On failure returns false before anything else is made or any handler set, so the destructor has
// no handlers to clear.
bool Backends::OpenWindowed(const std::filesystem::path& dataDirectory, std::string& error) {
    window_ = engine::Window::Open(GameWindow(), error);
    if (window_ == nullptr) {
        return false;
    }
    SDL_Renderer* sdl = window_->renderer();
    // The callback uses `renderer_` and `canvas_`, which are made just below. It reads them when
    // it runs, not now, so it must not run before both exist.
    pump_ = std::make_unique<engine::EventPump>(engine::EventTargets{
        engine_, *window_, input_, ui_, bindings_, capture_, GameCaptures(dataDirectory), [this] {
            renderer_->DropTextures();
            canvas_->DropTextures();
        }});
    renderer_ = std::make_unique<engine::Renderer>(engine_, sdl);
    canvas_ = std::make_unique<engine::CanvasRenderer>(ui_, sdl);
    presenter_ = std::make_unique<engine::Presenter>(*window_, capture_);
    // Takes a future, so start-up need not wait for the sound device to open.
    audio_ = std::make_unique<engine::AudioSystem>(engine_, OpenSoundSoon());
    engine::SetVibrationHandler([this] { pump_->controllers().Rumble(); });
    engine::SetScreenShakeHandler([this] { renderer_->Shake(); });
    engine::SetLinkOpener(engine::OpenInBrowser);
    engine::SetWindowHeightHandler([this](int lines) { window_->SetHeight(lines); });
    engine::SetReachabilityProbe(engine::MachineReachability);
    engine::SetPinger(engine::IcmpPing);
    return true;
}

void Backends::Attach() {
    // Without a window, sound gets a system with no device, so the audio service is provided in
    // either kind of run.
    if (audio_ == nullptr) {
        audio_ = std::make_unique<engine::AudioSystem>(engine_, nullptr);
    }
    if (pump_) {
        engine_.AddSystem(*pump_); // before Input, so this frame's keys count as this frame's
    }
    engine_.AddSystem(input_);
    engine_.AddSystem(bindings_);
    engine_.AddSystem(ui_);
    engine_.AddSystem(*audio_);
    if (window_) {
        // Order counts here as well: the scene, then the canvas over it, then the presenter that
        // puts the finished frame out.
        engine_.AddSystem(*renderer_);
        engine_.AddSystem(*canvas_);
        engine_.AddSystem(*presenter_);
    }
    engine::Services& services = engine_.services();
    services.Provide(&input_);
    services.Provide(&ui_);
    services.Provide(&bindings_);
    services.Provide(audio_.get());
    services.Provide(capture());
}

// Works on the clips registered so far, so content must be registered first. A headless run has no
// device to play them and skips the work.
void Backends::MakeSounds(const engine::Resources& resources,
                          const std::filesystem::path& dataDirectory) {
    if (window_ == nullptr) {
        return;
    }
    auto clips = resources.AllShared<engine::AudioClip>();
    soundMaker_ = std::make_unique<engine::ClipMaker>(
        std::vector<std::shared_ptr<const engine::AudioClip>>(clips.begin(), clips.end()),
        dataDirectory / kSoundCacheName);
}

} // namespace app
