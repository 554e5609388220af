// Puts arbitrary bytes where the settings store lives and opens it: a file that is not a valid
// store is moved aside and a fresh store works; nothing crashes.

#include "temp_store.h"

#include "platform/log/log.h"
#include "platform/settings/settings.h"

#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    const std::filesystem::path file = fuzz::FreshStoreFile();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Settings settings(file);
    settings.GetInt("Coins");
    settings.GetString("UnlockedCars", "0,1");
    settings.SetInt("Coins", 7);
    if (settings.GetInt("Coins") != 7) {
        __builtin_trap(); // whatever was there, the game must be able to save again
    }
    return 0;
}
