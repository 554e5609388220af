#pragma once

// The game's window and its SDL renderer: landscape, resizable, 1280×720 by default, vsync,
// fullscreen on demand. Opening it starts SDL's video and events; the event pump starts the game
// controllers.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// What the game asks of its window.
struct WindowDef {
    std::string title;
    int width = 1280;
    int height = 720;
    bool vsync = true;
    // "software", "opengl", ...; empty: SDL's choice, but SDL's software renderer where that
    // is a GL driver drawing on the CPU (Mesa's llvmpipe on a machine without a graphics card).
    std::string renderDriver;
};

// GL's name for the driver of the current GL context (GL_RENDERER), or empty.
std::string CurrentGlDriver();
// True for a GL driver that draws on the CPU, as Mesa's llvmpipe does on a machine without a
// graphics card: it spends several times the CPU of SDL's software renderer on the same frames,
// on every core it finds.
bool IsCpuGlDriver(std::string_view glRenderer);

// True where desktop Linux has a device node under `root` that a GL driver could draw on: DRM's
// /dev/dri, NVIDIA's, WSL's, or the Mali, Vivante and PowerVR drivers'. Without one every GL
// driver draws on the CPU. Always true elsewhere, where there is no such rule.
bool HasGraphicsDevice(const std::filesystem::path& root = "/");

class Window {
public:
    // None, with the reason in `error`, when there is no display or no renderer. A video
    // driver that shows nothing (offscreen, dummy) counts as no display unless SDL_VIDEODRIVER
    // names it.
    static std::unique_ptr<Window> Open(const WindowDef& def, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    int PixelWidth() const;
    int PixelHeight() const;
    void ToggleFullscreen();
    // A window `lines` high and as wide as the landscape shape it opened with, made smaller to
    // fit the desktop; a fullscreen window keeps the screen.
    void SetHeight(int lines);
    // Any shape, for trying the layout on other screens; a fullscreen window keeps the screen.
    void SetSize(int width, int height);
    bool fullscreen() const;
    std::string RendererName() const;
    // Of the display the window is on, as SDL reports it; 0 when unknown.
    int RefreshRate() const;

private:
    Window(SDL_Window* window, SDL_Renderer* renderer, float aspect)
        : window_(window), renderer_(renderer), aspect_(aspect) {}

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    float aspect_; // width over height
};

} // namespace engine
