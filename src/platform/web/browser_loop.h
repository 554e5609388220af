#pragma once

// In the browser the page owns the loop and calls the game once per display frame; main()
// hands it the frame and goes no further, so everything the frame uses stays alive.

#include <functional>

namespace engine {

// Calls `frame` at every display frame until it returns false, then tells the page that the
// game has ended. Never returns.
[[noreturn]] void RunBrowserLoop(std::function<bool()> frame);

} // namespace engine
