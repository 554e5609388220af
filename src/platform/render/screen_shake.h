#pragma once

// A short shake of the view, as a crash is felt. The windowed game shakes its camera through
// the handler it installs; headless, a request is only counted.

#include <functional>

namespace engine {

void ShakeScreen();
int ScreenShakeCount();
// None: requests are only counted.
void SetScreenShakeHandler(std::function<void()> handler);

} // namespace engine
