#include "platform/window/window.h"

#include "platform/log/log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// SDL falls back on these when no display answers: they draw into memory, so a player would
// see nothing of a program running flat out.
constexpr const char* kInvisibleDrivers[] = {"offscreen", "dummy"};

// True when SDL_VIDEODRIVER (a comma-separated list) names `driver`.
bool AskedFor(const char* driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    for (std::string_view list = asked != nullptr ? asked : ""; !list.empty();) {
        const size_t comma = std::min(list.find(','), list.size());
        const std::string name(list.substr(0, comma));
        if (SDL_strcasecmp(name.c_str(), driver) == 0) {
            return true;
        }
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return false;
}

// The game reads no typed text, so X's input method needs no compose table, and reading the
// locale's (thousands of lines, a character at a time) took a fifth of the wait for the first
// frame. A compose file the player names is kept, and the variable is gone again once SDL's
// video has started, before the game can start anything (a browser for a link) that would
// inherit it.
class NoComposeTable {
public:
    NoComposeTable() : named_(std::getenv(kVariable) != nullptr) {
        if (!named_) {
            setenv(kVariable, "/dev/null", 0);
        }
    }
    ~NoComposeTable() {
        if (!named_) {
            unsetenv(kVariable);
        }
    }
    NoComposeTable(const NoComposeTable&) = delete;
    NoComposeTable& operator=(const NoComposeTable&) = delete;

private:
    static constexpr const char* kVariable = "XCOMPOSEFILE";
    bool named_;
};

int StartVideo() {
    const NoComposeTable noComposeTable;
    return SDL_InitSubSystem(kSubsystems);
}

// The reason the chosen video driver cannot show a window, or nothing.
std::string Invisible() {
    const char* driver = SDL_GetCurrentVideoDriver();
    for (const char* invisible : kInvisibleDrivers) {
        if (driver != nullptr && SDL_strcasecmp(driver, invisible) == 0 && !AskedFor(driver)) {
            return std::string("no display: SDL's \"") + driver +
                   "\" video driver shows nothing (SDL_VIDEODRIVER=" + driver + " asks for it)";
        }
    }
    return {};
}

// Read from the GL context that creating the renderer has just made current.
bool DrawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
           std::string_view(info.name).find("opengl") != std::string_view::npos &&
           IsCpuGlDriver(CurrentGlDriver());
}

SDL_Renderer* SoftwareRenderer(SDL_Window* window, Uint32 flags) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
            return SDL_CreateRenderer(window, i, flags);
        }
    }
    return nullptr;
}

// SDL's choice, unless it is a graphics driver that draws on the CPU: then its software
// renderer, which draws the same for less. A driver named by the game or the player is kept.
// Without a graphics device no GL driver is tried at all: loading one to find that out took
// tens of milliseconds at start and tens of megabytes that stayed. Otherwise the GL driver
// stays loaded, but its threads and per-frame work go.
SDL_Renderer* CreateRenderer(SDL_Window* window, Uint32 flags) {
    const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    const char* reason = "No graphics device";
    if (named || HasGraphicsDevice()) {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
        if (renderer == nullptr || named || !DrawsOnTheCpu(renderer)) {
            return renderer;
        }
        SDL_DestroyRenderer(renderer); // SDL gives a window one renderer at a time
        reason = "The graphics driver draws on the CPU";
    }
    SDL_Renderer* software = SoftwareRenderer(window, flags);
    if (software == nullptr) {
        return SDL_CreateRenderer(window, -1, flags);
    }
    Log::Info(std::string(reason) + ": SDL's software renderer draws instead.");
    return software;
}

void SetHints(const WindowDef& def) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Touches are routed as touches; the mouse events SDL makes up from them are ignored.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, def.vsync ? "1" : "0");
    // The software renderer presents straight to the window rather than through an OpenGL
    // texture, which would load a GL driver (tens of megabytes) just to show its pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!def.renderDriver.empty()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, def.renderDriver.c_str());
    }
}

} // namespace

std::string CurrentGlDriver() {
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

bool HasGraphicsDevice(const std::filesystem::path& root) {
#if defined(__linux__) && !defined(__ANDROID__)
    constexpr const char* kDevices[] = {"dev/dri",   "dev/nvidiactl", "dev/dxg",
                                        "dev/mali0", "dev/galcore",   "dev/pvrsrvkm"};
    return std::any_of(std::begin(kDevices), std::end(kDevices), [&](const char* device) {
        std::error_code error;
        return std::filesystem::exists(root / device, error);
    });
#else
    (void)root;
    return true;
#endif
}

bool IsCpuGlDriver(std::string_view glRenderer) {
    constexpr const char* kCpuDrivers[] = {"llvmpipe", "softpipe", "SwiftShader",
                                           "Software Rasterizer"};
    return std::any_of(std::begin(kCpuDrivers), std::end(kCpuDrivers), [&](const char* cpu) {
        return glRenderer.find(cpu) != std::string_view::npos;
    });
}

std::unique_ptr<Window> Window::Open(const WindowDef& def, std::string& error) {
    SetHints(def);
    if (StartVideo() != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    error = Invisible();
    if (!error.empty()) {
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         def.width, def.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error = SDL_GetError();
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    const Uint32 flags = def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = CreateRenderer(window, flags);
    if (renderer == nullptr) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const float aspect = static_cast<float>(def.width) / static_cast<float>(def.height);
    return std::unique_ptr<Window>(new Window(window, renderer, aspect));
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
    SDL_Quit();
}

int Window::PixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Window::PixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Window::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::SetHeight(int lines) {
    if (lines <= 0 || fullscreen()) {
        return;
    }
    int width = static_cast<int>(std::lround(static_cast<float>(lines) * aspect_));
    SDL_Rect usable{0, 0, width, lines};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) == 0) {
        const float fit = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(width),
                                    static_cast<float>(usable.h) / static_cast<float>(lines)});
        width = static_cast<int>(static_cast<float>(width) * fit);
        lines = static_cast<int>(static_cast<float>(lines) * fit);
    }
    SDL_SetWindowSize(window_, width, lines);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::SetSize(int width, int height) {
    if (width <= 0 || height <= 0 || fullscreen()) {
        return;
    }
    SDL_SetWindowSize(window_, width, height);
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

std::string Window::RendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    return info.name != nullptr ? info.name : "";
}

} // namespace engine
