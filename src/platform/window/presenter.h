#pragma once

// The last drawing system: takes the screen captures asked for, then shows the frame.

#include "platform/core/system.h"

namespace engine {

class ScreenCapture;
class Window;

class Presenter : public System {
public:
    Presenter(Window& window, ScreenCapture& capture) : window_(window), capture_(capture) {}
    void OnDraw(float) override;

private:
    Window& window_;
    ScreenCapture& capture_;
};

} // namespace engine
