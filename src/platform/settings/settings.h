#pragma once

// The settings store: a persistent map from case-sensitive keys to 32-bit ints, 32-bit floats
// and strings. Every write is its own transaction, committed before the call returns, so a
// crash loses nothing that was written. A read of a key stored with another kind, or with a
// value its kind cannot hold, returns the default, as a read of an absent key does, and the
// log says so once per key.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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
    void DeleteAll();

    // Grows with every write and clear: a reader of a few keys can tell when to read again.
    uint64_t changes() const { return changes_; }

    const std::filesystem::path& File() const;

private:
    struct Store;
    template <typename BindValue> void Write(std::string_view key, int kind, BindValue bindValue);

    std::unique_ptr<Store> store_;
    uint64_t changes_ = 0;
};

} // namespace engine
