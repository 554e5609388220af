/*
 * Supplies the fixed names for the window, the data directory and the captures as plain values,
 * without touching the disk.
 */
#include "app/engine_defs.h"

namespace app {

engine::WindowDef GameWindow() {
    engine::WindowDef def;
    def.title = "Velmora Racing";
    return def;
}

engine::DataDirectoryDef GameDataDirectory() {
    return {"VELMORA_DATA_DIR", "velmora-racing"};
}

engine::CaptureDef GameCaptures(const std::filesystem::path& dataDirectory) {
    return {dataDirectory / "Velmora", "TempImages"};
}

} // namespace app
