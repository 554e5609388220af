#include "platform/settings/settings.h"

#include "platform/log/log.h"
#include "platform/settings/sqlite_handles.h"
#include "platform/settings/store_file.h"
#if defined(__EMSCRIPTEN__)
#include "platform/web/persistent_files.h"
#endif

#include <initializer_list>
#include <limits>
#include <set>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

enum class Kind : int { Int = 1, Float = 2, String = 3 };

#if defined(__EMSCRIPTEN__)
// The browser saves each changed file whole: a rollback journal leaves only the store behind
// a commit, where a write-ahead log would grow to megabytes between checkpoints.
constexpr const char* kConfigure = "PRAGMA journal_mode = DELETE;";
#else
// FULL syncs the log at every commit, so a write that returned survives a power cut too.
constexpr const char* kConfigure = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";
#endif
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)";
constexpr const char* kRead = "SELECT kind, value FROM settings WHERE key = ?1";
constexpr const char* kWrite =
    "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kExists = "SELECT 1 FROM settings WHERE key = ?1";
constexpr const char* kClear = "DELETE FROM settings";
constexpr const char* kInMemory = ":memory:";
// Another copy of the game holding the store only delays us; it never fails a write at once.
constexpr int kBusyTimeoutMs = 1000;

enum class Opened { Ok, Damaged, Failed };

Opened Classify(int code) {
    const int primary = code & 0xff;
    if (primary == SQLITE_OK) {
        return Opened::Ok;
    }
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Opened::Damaged : Opened::Failed;
}

// Reading every page finds a truncated or scribbled-over file before the game trusts it.
Opened Check(sqlite3* db) {
    bool ok = false;
    auto report = [](void* result, int, char** values, char**) {
        *static_cast<bool*>(result) = values[0] != nullptr && std::string_view(values[0]) == "ok";
        return 0;
    };
    const Opened result = Classify(sqlite3_exec(db, "PRAGMA quick_check", report, &ok, nullptr));
    return result == Opened::Ok && !ok ? Opened::Damaged : result;
}

// SQLite reads a null pointer as NULL, and an empty string_view may carry one.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_STATIC, SQLITE_UTF8);
}

// The browser build keeps its files only once they are saved.
void Persist() {
#if defined(__EMSCRIPTEN__)
    SavePersistentFiles();
#endif
}

// Joins the pieces of a log line (a plain '+' chain trips a false GCC 12 warning at -O3).
std::string Line(std::initializer_list<std::string_view> pieces) {
    std::string line;
    for (std::string_view piece : pieces) {
        line += piece;
    }
    return line;
}

} // namespace

struct Settings::Store {
    fs::path file;
    Connection db;
    Statement read, write, exists, clear;
    bool damaged = false;

    // Opens `name` (the file, or the in-memory fallback); `problem` is empty on success.
    static std::unique_ptr<Store> Create(const fs::path& file, const char* name,
                                         std::string& problem);
    Opened Open(const char* name);
    Opened Prepare();
    std::string Error() const { return sqlite3_errmsg(db.get()); }

    // Keys already reported as read with another kind than they hold: once a key is enough.
    std::set<std::string, std::less<>> wrongKindReported;

    template <typename Take> void Read(std::string_view key, Kind kind, Take take);
    void ReportWrongKind(std::string_view key, Kind asked);
    template <typename BindValue> void Write(std::string_view key, Kind kind, BindValue bindValue);
};

Opened Settings::Store::Open(const char* name) {
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(name, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (code != SQLITE_OK) {
        return Opened::Failed;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Nothing is written to a file until it has passed the checks, so a damaged one is moved
    // aside exactly as it was found.
    Opened result = Check(raw);
    if (result == Opened::Ok) {
        result = Classify(sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr));
    }
    if (result == Opened::Ok) {
        result = Prepare();
    }
    return result == Opened::Ok ? Classify(sqlite3_exec(raw, kConfigure, nullptr, nullptr, nullptr))
                                : result;
}

Opened Settings::Store::Prepare() {
    for (auto [statement, sql] :
         {std::pair{&read, kRead}, {&write, kWrite}, {&exists, kExists}, {&clear, kClear}}) {
        sqlite3_stmt* prepared = nullptr;
        const int code =
            sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement->reset(prepared);
        // Our statements only fail to compile against a table of another shape.
        if (code != SQLITE_OK) {
            return code == SQLITE_ERROR ? Opened::Damaged : Classify(code);
        }
    }
    return Opened::Ok;
}

template <typename Take> void Settings::Store::Read(std::string_view key, Kind kind, Take take) {
    const StatementUse use(read);
    BindText(use.get(), 1, key);
    const int code = sqlite3_step(use.get());
    if (code == SQLITE_ROW) {
        if (sqlite3_column_int(use.get(), 0) == static_cast<int>(kind)) {
            take(use.get());
        } else {
            ReportWrongKind(key, kind);
        }
    } else if (code != SQLITE_DONE) {
        Log::Error(Line({"Could not read the setting \"", key, "\": ", Error(), "."}));
    }
}

void Settings::Store::ReportWrongKind(std::string_view key, Kind asked) {
    if (wrongKindReported.contains(key)) {
        return;
    }
    wrongKindReported.emplace(key);
    constexpr std::string_view kNames[] = {"", "an int", "a float", "a string"};
    Log::Error(Line({"The setting \"", key, "\" is not stored as ", kNames[static_cast<int>(asked)],
                     "; its default is used."}));
}

template <typename BindValue>
void Settings::Store::Write(std::string_view key, Kind kind, BindValue bindValue) {
    const StatementUse use(write);
    BindText(use.get(), 1, key);
    sqlite3_bind_int(use.get(), 2, static_cast<int>(kind));
    bindValue(use.get());
    if (sqlite3_step(use.get()) != SQLITE_DONE) {
        Log::Error(Line({"Could not save the setting \"", key, "\": ", Error(), "."}));
    }
    Persist();
}

std::unique_ptr<Settings::Store> Settings::Store::Create(const fs::path& file, const char* name,
                                                         std::string& problem) {
    auto store = std::make_unique<Store>();
    store->file = file;
    const Opened result = store->Open(name);
    problem = result == Opened::Ok ? "" : store->Error();
    store->damaged = result == Opened::Damaged;
    return store;
}

Settings::Settings(const fs::path& file) {
    std::string problem;
    if (LooksLikeDatabase(file)) {
        store_ = Store::Create(file, file.c_str(), problem);
    }
    if (!store_ || store_->damaged) {
        store_.reset(); // closed before its file is renamed
        std::error_code error;
        const fs::path moved = MoveAside(file, error);
        if (moved.empty()) {
            problem = Line({"it is damaged and could not be moved aside (", error.message(), ")"});
        } else {
            Log::Error(
                Line({"The settings store ", file.string(), " was damaged; it was moved aside to ",
                      moved.string(), " and a fresh one was started."}));
            store_ = Store::Create(file, file.c_str(), problem);
        }
    }
    if (!problem.empty()) {
        Log::Error(Line({"Could not open the settings store ", file.string(), ": ", problem,
                         "; settings will not be kept after this run."}));
        store_ = Store::Create(file, kInMemory, problem);
    }
    Persist();
}

Settings::~Settings() = default;

int32_t Settings::GetInt(std::string_view key, int32_t defaultValue) const {
    int32_t value = defaultValue;
    store_->Read(key, Kind::Int, [&](sqlite3_stmt* row) { value = sqlite3_column_int(row, 1); });
    return value;
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    float value = defaultValue;
    store_->Read(key, Kind::Float, [&](sqlite3_stmt* row) {
        // SQLite keeps a NaN as NULL.
        value = sqlite3_column_type(row, 1) == SQLITE_NULL
                    ? std::numeric_limits<float>::quiet_NaN()
                    : static_cast<float>(sqlite3_column_double(row, 1));
    });
    return value;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value(defaultValue);
    store_->Read(key, Kind::String, [&](sqlite3_stmt* row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        value.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 1)));
    });
    return value;
}

void Settings::SetInt(std::string_view key, int32_t value) {
    store_->Write(key, Kind::Int, [&](sqlite3_stmt* row) { sqlite3_bind_int(row, 3, value); });
}

void Settings::SetFloat(std::string_view key, float value) {
    store_->Write(key, Kind::Float, [&](sqlite3_stmt* row) { sqlite3_bind_double(row, 3, value); });
}

void Settings::SetString(std::string_view key, std::string_view value) {
    store_->Write(key, Kind::String, [&](sqlite3_stmt* row) { BindText(row, 3, value); });
}

bool Settings::HasKey(std::string_view key) const {
    const StatementUse use(store_->exists);
    BindText(use.get(), 1, key);
    return sqlite3_step(use.get()) == SQLITE_ROW;
}

void Settings::DeleteAll() {
    const StatementUse use(store_->clear);
    if (sqlite3_step(use.get()) != SQLITE_DONE) {
        Log::Error(Line({"Could not clear the settings store: ", store_->Error(), "."}));
    }
    Persist();
}

const fs::path& Settings::File() const {
    return store_->file;
}

} // namespace engine
