#pragma once

// The settings store: a persistent map from case-sensitive keys to 32-bit ints, 32-bit floats
// and strings. Every write is its own transaction, committed before the call returns, so a
// crash loses nothing that was written; a thread of the store makes it durable against a power
// cut moments later, without holding the writer up. A read of a key stored with another kind, or
// with a value its kind cannot hold, returns the default, as a read of an absent key does, and the
// log says so once per key.
//
// Beside the settings, in a table of its own, the store keeps byte strings by key: values a
// game keeps whole, such as a recording, each written in one transaction.

#include "platform/settings/sync_counts.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
public:
    // Opens (or creates) the store at `file`. A file that is not a valid store, or whose table
    // is of another shape, is moved aside beside it, the log says so, and a fresh store starts.
    // A file that can only be read is copied into memory: its values are read, nothing written
    // is kept, and the log says so once. A file deleted while the store is open is written
    // again, with every value of the run, at the next write or at the latest when the store
    // closes.
    explicit Settings(const std::filesystem::path& file);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    // Erases the settings and the byte strings.
    void DeleteAll();

    // Grows with every write and clear: a reader of a few keys can tell when to read again.
    uint64_t changes() const { return changes_; }
    // None for an absent key, and for one that could not be read (the log says why).
    std::optional<std::vector<uint8_t>> GetBlob(std::string_view key) const;
    // False when the write failed (the log says why); the value stored before is kept then.
    bool SetBlob(std::string_view key, std::span<const uint8_t> bytes);
    void DeleteBlob(std::string_view key);

    const std::filesystem::path& File() const;

    // Returns once every write so far is durable against a power cut too: for the moments the
    // game may lose power or be stopped for good (closing, a signal, going to the background).
    void Flush();
    // None for a store that lives in memory.
    SyncCounts syncCounts() const;

private:
    struct Store;
    template <typename BindValue> void Write(std::string_view key, int kind, BindValue bindValue);

    std::unique_ptr<Store> store_;
    uint64_t changes_ = 0;
};

} // namespace engine
