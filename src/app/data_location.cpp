/*
 * Chooses the run's data directory once, at construction, and deletes it at destruction only if it
 * was made as a temporary one.
 */
#include "app/data_location.h"

#include "app/engine_defs.h"

#include "platform/device/data_directory.h"
#include "platform/device/temp_directory.h"

#include <system_error>

namespace app {

DataLocation::DataLocation(bool headless) {
    const engine::DataDirectoryDef def = GameDataDirectory();
    if (!headless || engine::DataDirectoryOverride(def)) {
        directory_ = engine::PersistentDataDirectory(def);
        return;
    }
    std::error_code error;
    directory_ = engine::MakeTempDirectory("velmora-headless", error);
    // An empty path means failure; temporary_ then stays false and the destructor removes nothing.
    temporary_ = !directory_.empty();
    if (!temporary_) {
        problem_ = "no temporary directory can be made (" + error.message() + ")";
    }
}

DataLocation::~DataLocation() {
    if (temporary_) {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(directory_, ignored);
    }
}

} // namespace app
