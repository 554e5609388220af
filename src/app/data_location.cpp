#include "app/data_location.h"

#include "platform/device/data_directory.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace app {

DataLocation::DataLocation(bool headless) {
    if (!headless || std::getenv("VELMORA_DATA_DIR") != nullptr) {
        directory_ = engine::PersistentDataDirectory();
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-headless-XXXXXX");
    if (mkdtemp(pattern.data()) != nullptr) {
        directory_ = pattern;
        temporary_ = true;
    } else {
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
