#pragma once

#include "app/options.h"

namespace app {

// Boots the engine on the chosen backends and runs the main loop; returns the exit status.
int Run(const Options& options);

} // namespace app
