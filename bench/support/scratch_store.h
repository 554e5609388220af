#pragma once

// A settings store in a fresh directory on the real file system (not a memory store), so a
// write pays the sync a player's device pays; removed with the directory.

#include "platform/device/temp_directory.h"
#include "platform/settings/settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace bench {

class ScratchStore {
public:
    ScratchStore() {
        directory_ = engine::MakeTempDirectory("velmora-bench");
        settings_.emplace(directory_ / "settings.db");
    }
    ~ScratchStore() {
        settings_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    engine::Settings& operator*() { return *settings_; }

private:
    std::filesystem::path directory_;
    std::optional<engine::Settings> settings_;
};

} // namespace bench
