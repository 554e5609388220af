/*
 * Tells a SQLite file by its first bytes and moves or deletes a store together with its side
 * files. SQLite finds a -wal and -shm by the store's name plus a suffix, so the three names have
 * to change in step.
 */
#include "platform/settings/store_file.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSideFiles[] = {"-wal", "-shm"};
// The length is given because the header's sixteenth byte is a NUL, where a plain string
// conversion would stop.
constexpr std::string_view kDatabaseHeader{"SQLite format 3\0", 16};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

fs::path FreeBrokenName(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[sizeof ".broken-YYYYMMDD-HHMMSS"];
    std::strftime(stamp, sizeof stamp, ".broken-%Y%m%d-%H%M%S", &local);
    const fs::path base = WithSuffix(file, stamp);
    fs::path candidate = base;
    // A leftover -wal also makes a name taken, since the moved store would be paired with it.
    // Tries run base, base-2, base-3.
    for (int n = 2; fs::exists(candidate) || fs::exists(WithSuffix(candidate, "-wal")); ++n) {
        char counter[sizeof "-2147483647"];
        std::snprintf(counter, sizeof counter, "-%d", n);
        candidate = WithSuffix(base, counter);
    }
    return candidate;
}

} // namespace

bool LooksLikeDatabase(const fs::path& file) {
    std::error_code error;
    // SQLite makes a new database of an empty file; anything but a file it refuses itself.
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) == 0) {
        return true;
    }
    // Zeroed so that a short read still compares cleanly: four bytes of text become those four and
    // twelve zeros, which do not match.
    char header[kDatabaseHeader.size()] = {};
    std::ifstream(file, std::ios::binary).read(header, sizeof header);
    return std::string_view(header, sizeof header) == kDatabaseHeader;
}

fs::path MoveAside(const fs::path& file, std::error_code& error) {
    const fs::path target = FreeBrokenName(file);
    // The store goes first: when this fails, the side files still lie beside it, untouched.
    fs::rename(file, target, error);
    if (error) {
        return {};
    }
    // A -wal left behind would be replayed into the fresh store, so it has to go too.
    for (const char* side : kSideFiles) {
        const fs::path from = WithSuffix(file, side);
        if (fs::exists(from)) {
            fs::rename(from, WithSuffix(target, side), error);
            if (error) {
                return {};
            }
        }
    }
    return target;
}

void RemoveSideFiles(const fs::path& file) {
    for (const char* side : kSideFiles) {
        // Each file gets its own error, dropped, so failing on one does not keep the other from
        // being tried.
        std::error_code ignored;
        fs::remove(WithSuffix(file, side), ignored);
    }
}

} // namespace engine
