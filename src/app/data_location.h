#pragma once

#include <filesystem>

namespace app {

// Where the settings store lives for this run: the persistent data directory, except in
// headless mode without VELMORA_DATA_DIR (or with it empty), where a fresh temporary directory
// is used and removed at the end, so test runs never touch a player's progress.
class DataLocation {
public:
    explicit DataLocation(bool headless);
    ~DataLocation();
    DataLocation(const DataLocation&) = delete;
    DataLocation& operator=(const DataLocation&) = delete;

    const std::filesystem::path& directory() const { return directory_; }

private:
    std::filesystem::path directory_;
    bool temporary_ = false;
};

} // namespace app
