#pragma once

#include <filesystem>
#include <string>

namespace app {

// Where the settings store lives for this run: the persistent data directory, except in
// headless mode without VELMORA_DATA_DIR (or with it empty), where a fresh temporary directory
// is used and removed at the end, so test runs never touch a player's progress. When no
// temporary directory can be made there is no directory at all: falling back to the player's
// would let a test overwrite a real save.
class DataLocation {
public:
    explicit DataLocation(bool headless);
    ~DataLocation();
    DataLocation(const DataLocation&) = delete;
    DataLocation& operator=(const DataLocation&) = delete;

    // Empty when none could be made; problem() says why.
    const std::filesystem::path& directory() const { return directory_; }
    const std::string& problem() const { return problem_; }

private:
    std::filesystem::path directory_;
    std::string problem_;
    bool temporary_ = false;
};

} // namespace app
