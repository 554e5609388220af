#include "app/data_location.h"

#include "platform/device/data_directory.h"
#include "platform/device/temp_directory.h"

#include <cstdlib>
#include <system_error>

namespace app {

DataLocation::DataLocation(bool headless) {
    if (!headless || std::getenv("VELMORA_DATA_DIR") != nullptr) {
        directory_ = engine::PersistentDataDirectory();
        return;
    }
    directory_ = engine::MakeTempDirectory("velmora-headless");
    temporary_ = !directory_.empty();
    if (!temporary_) {
        directory_ = engine::PersistentDataDirectory();
    }
}

DataLocation::~DataLocation() {
    if (temporary_) {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
}

} // namespace app
