/*
 * Picks the folder where a game keeps its data and makes sure it exists. PersistentDataDirectory
 * asks Resolve for the path, which tries the def's override variable, then XDG_DATA_HOME, then the
 * home directory. The environment is read anew on each call, so nothing is cached here.
 */
#include "platform/device/data_directory.h"

#include "platform/log/log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// An empty variable counts as unset, as the XDG rules say.
const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

fs::path HomeDirectory() {
    if (const char* home = Variable("HOME")) {
        return home;
    }
    // The user database stands in when HOME is unset or empty; without an entry there either, the
    // path starts at the working directory.
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? fs::path(entry->pw_dir) : fs::path(".");
}

fs::path Resolve(const DataDirectoryDef& def) {
    // An override is used whole: the def's folder is not appended to it.
    if (auto dir = DataDirectoryOverride(def)) {
        return *dir;
    }
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = Variable("XDG_DATA_HOME");
        xdg != nullptr && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / def.folder;
    }
    return HomeDirectory() / ".local" / "share" / def.folder;
}

} // namespace

std::optional<fs::path> DataDirectoryOverride(const DataDirectoryDef& def) {
    const char* dir = def.variable.empty() ? nullptr : Variable(def.variable.c_str());
    return dir != nullptr ? std::optional<fs::path>(dir) : std::nullopt;
}

fs::path PersistentDataDirectory(const DataDirectoryDef& def) {
    const fs::path dir = Resolve(def);
    std::error_code error;
    // A folder that already exists is no error. On failure the path is still returned, so only the
    // log tells the caller's user about it.
    fs::create_directories(dir, error);
    if (error) {
        std::string line = "Could not create the data directory ";
        line += dir.string();
        line += ": ";
        line += error.message();
        line += ".";
        Log::Error(line);
    }
    return dir;
}

} // namespace engine
