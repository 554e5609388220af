#pragma once

// A fresh, empty directory per test for a settings store, removed afterwards.

#include "platform/device/temp_directory.h"
#include "platform/settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

class SettingsFixture : public ::testing::Test {
protected:
    SettingsFixture() {
        directory_ = engine::MakeTempDirectory("velmora-settings");
        if (directory_.empty()) {
            ADD_FAILURE() << "could not make a temporary directory";
        }
    }
    ~SettingsFixture() override {
        settings_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    const std::filesystem::path& Directory() const { return directory_; }
    std::filesystem::path StoreFile() const { return directory_ / "settings.db"; }

    // The store at StoreFile(), opened on first use.
    engine::Settings& Store() {
        if (!settings_) {
            settings_ = std::make_unique<engine::Settings>(StoreFile());
        }
        return *settings_;
    }
    // Closes the store and opens it again, so reads come from the file.
    engine::Settings& Reopen() {
        settings_.reset();
        return Store();
    }
    void Close() { settings_.reset(); }

private:
    std::filesystem::path directory_;
    std::unique_ptr<engine::Settings> settings_;
};
