#pragma once

// What the game tells the engine about itself: its window, where its data lives and where its
// screen captures go. Its controls are in state/controls.h, which the race reads too.

#include "platform/device/data_directory.h"
#include "platform/device/screen_capture.h"
#include "platform/window/window.h"

#include <filesystem>

namespace app {

engine::WindowDef GameWindow();
// $VELMORA_DATA_DIR, else the "velmora-racing" folder of the user's data.
engine::DataDirectoryDef GameDataDirectory();
// "<data dir>/Velmora/TempImages<date and time>.png".
engine::CaptureDef GameCaptures(const std::filesystem::path& dataDirectory);

} // namespace app
