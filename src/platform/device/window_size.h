#pragma once

// The desktop window's size, asked for by its height in lines; the width keeps the window's
// landscape shape. The windowed game installs the handler that resizes its window; headless,
// or on a phone, whose screen is the window, the request is only kept.

#include <functional>

namespace engine {

void RequestWindowHeight(int lines);
// The height asked for last; 0 before any request.
int RequestedWindowHeight();
// None: requests are only kept.
void SetWindowHeightHandler(std::function<void(int)> handler);

} // namespace engine
