#include "platform/settings/settings.h"

#include "platform/log/log.h"
#include "platform/settings/log_syncer.h"
#include "platform/settings/sqlite_handles.h"
#include "platform/settings/store_checks.h"
#include "platform/settings/store_copy.h"
#include "platform/settings/store_file.h"
#if defined(__EMSCRIPTEN__)
#include "platform/web/persistent_files.h"
#endif

#include <cmath>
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
// a commit, where a write-ahead log would grow between checkpoints and be copied every time.
constexpr const char* kConfigure = "PRAGMA journal_mode = DELETE;";
#else
// A commit is in the log, safe from a crash, once it returns; the store's syncer makes it
// durable against a power cut moments later, and folds the log back into the store every few
// writes. The log is kept short after that, so a nearly full disk still holds it.
constexpr const char* kConfigure = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                   "PRAGMA journal_size_limit = 65536;";
// Without a syncer the writer does it all: each commit synced, the log folded back every few.
constexpr const char* kSyncEachCommit = "PRAGMA synchronous = FULL;";
constexpr int kCheckpointPages = 16;
#endif
constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS blobs (key TEXT PRIMARY KEY, value BLOB NOT NULL);";
constexpr const char* kRead = "SELECT kind, value FROM settings WHERE key = ?1";
constexpr const char* kWrite =
    "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kExists = "SELECT 1 FROM settings WHERE key = ?1";
constexpr const char* kClear = "DELETE FROM settings";
constexpr const char* kReadBlob = "SELECT value FROM blobs WHERE key = ?1";
constexpr const char* kWriteBlob = "INSERT OR REPLACE INTO blobs (key, value) VALUES (?1, ?2)";
constexpr const char* kDeleteBlob = "DELETE FROM blobs WHERE key = ?1";
constexpr const char* kClearBlobs = "DELETE FROM blobs";
constexpr const char* kHasTables =
    "SELECT 1 FROM sqlite_master WHERE tbl_name NOT IN ('settings', 'blobs')";
constexpr const char* kInMemory = ":memory:";
// Another program holding the store only delays us; it never fails a write at once.
constexpr int kBusyTimeoutMs = 1000;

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

std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? std::string_view(text, sqlite3_column_bytes(row, column))
                           : std::string_view("nothing");
}

bool FitsInt(sqlite3_stmt* row) {
    const sqlite3_int64 value = sqlite3_column_int64(row, 1);
    return sqlite3_column_type(row, 1) == SQLITE_INTEGER &&
           value >= std::numeric_limits<int32_t>::min() &&
           value <= std::numeric_limits<int32_t>::max();
}

// Infinities come back as they were written; a finite number beyond a float's range cannot.
bool FitsFloat(sqlite3_stmt* row) {
    const double value = sqlite3_column_double(row, 1);
    const int type = sqlite3_column_type(row, 1);
    return (type == SQLITE_FLOAT || type == SQLITE_INTEGER) &&
           (std::isinf(value) || std::fabs(value) <= std::numeric_limits<float>::max());
}

bool HasOtherTables(sqlite3* db) {
    return sqlite3_exec(
               db, kHasTables, [](void*, int, char**, char**) { return 1; }, nullptr, nullptr) ==
           SQLITE_ABORT;
}

} // namespace

struct Settings::Store {
    fs::path file;
    Connection db;
    Statement read, write, exists, clear, readBlob, writeBlob, deleteBlob, clearBlobs;
    // False while the store lives in memory only: nothing of this run is kept.
    bool onDisk = false;
    // Keys already reported as holding a value of no use: once a key is enough.
    std::set<std::string, std::less<>> reported;
    // Last member: it stops, and flushes, before the connection closes.
    std::unique_ptr<LogSyncer> syncer;

    // Opens the file (or the in-memory fallback) and makes it ready; `problem` is empty on
    // success.
    static std::unique_ptr<Store> Create(const fs::path& file, const char* name, Opened& result,
                                         std::string& problem);
    // The file read once into memory, for a disk that cannot be written.
    static std::unique_ptr<Store> CopyOfReadOnly(const fs::path& file, std::string& problem);
    Opened Connect(const char* name);
    Opened Setup();
    Opened Adopt();
    Opened Prepare();
    std::string Error() const { return sqlite3_errmsg(db.get()); }

    template <typename Take> void Read(std::string_view key, Kind kind, Take take);
    void Report(std::string_view key, std::string_view line);
    template <typename Bind> void Write(const Statement& statement, Bind bind, std::string& error);
    template <typename Bind> int Step(const Statement& statement, Bind bind, std::string& error);
    void StartSyncer();
    void StopSyncer();
    void SyncEachCommit();
    void WatchSyncer();
    // A store deleted under a running game would take the run's settings with it.
    void KeepFile();
    void WriteAgain();
};

Opened Settings::Store::Connect(const char* name) {
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(name, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (code != SQLITE_OK) {
        return Opened::Failed;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return sqlite3_db_readonly(raw, "main") == 1 ? Opened::ReadOnly : Opened::Ok;
}

// Nothing is written to a file until it has passed the checks, so a damaged one is moved
// aside exactly as it was found.
Opened Settings::Store::Setup() {
    sqlite3* raw = db.get();
    Opened result = CheckPages(raw);
    if (result == Opened::Ok) {
        result = CheckShape(raw);
    }
    if (result == Opened::Ok) {
        result = Adopt();
    }
    return result == Opened::Ok ? Classify(sqlite3_exec(raw, kConfigure, nullptr, nullptr, nullptr))
                                : result;
}

// The tables are made and the statements compiled in one transaction, rolled back when a table
// has another shape: a store that is refused has not been written to.
Opened Settings::Store::Adopt() {
    sqlite3* raw = db.get();
    Opened result = Classify(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    if (result != Opened::Ok) {
        return result;
    }
    result = Classify(sqlite3_exec(raw, kCreateTables, nullptr, nullptr, nullptr));
    if (result == Opened::Ok) {
        result = Prepare();
    }
    if (result == Opened::Ok) {
        return Classify(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr));
    }
    sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
}

Opened Settings::Store::Prepare() {
    for (auto [statement, sql] : {std::pair{&read, kRead},
                                  {&write, kWrite},
                                  {&exists, kExists},
                                  {&clear, kClear},
                                  {&readBlob, kReadBlob},
                                  {&writeBlob, kWriteBlob},
                                  {&deleteBlob, kDeleteBlob},
                                  {&clearBlobs, kClearBlobs}}) {
        sqlite3_stmt* prepared = nullptr;
        const int code =
            sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement->reset(prepared);
        // Our statements only fail to compile against something else named like our table.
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
            constexpr std::string_view kNames[] = {"", "an int", "a float", "a string"};
            Report(key, Line({"The setting \"", key, "\" is not stored as ",
                              kNames[static_cast<int>(kind)], "; its default is used."}));
        }
    } else if (code != SQLITE_DONE) {
        Log::Error(Line({"Could not read the setting \"", key, "\": ", Error(), "."}));
    }
}

void Settings::Store::Report(std::string_view key, std::string_view line) {
    if (reported.emplace(key).second) {
        Log::Error(line);
    }
}

template <typename Bind>
int Settings::Store::Step(const Statement& statement, Bind bind, std::string& error) {
    const StatementUse use(statement);
    bind(use.get());
    const int code = sqlite3_step(use.get());
    if (code != SQLITE_DONE) {
        error = Error();
    }
    return code;
}

template <typename Bind>
void Settings::Store::Write(const Statement& statement, Bind bind, std::string& error) {
    KeepFile();
    int code = Step(statement, bind, error);
    if ((code & 0xff) == SQLITE_FULL) {
        // The log gives its room back to the disk once its pages are in the store.
        sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        code = Step(statement, bind, error);
    }
    if (code == SQLITE_DONE) {
        error.clear();
    }
    WatchSyncer();
    Persist();
}

void Settings::Store::StartSyncer() {
#if !defined(__EMSCRIPTEN__)
    syncer = LogSyncer::Start(file);
    if (syncer) {
        sqlite3_wal_hook(
            db.get(),
            [](void* syncer, sqlite3*, const char*, int pages) {
                static_cast<LogSyncer*>(syncer)->Committed(pages);
                return SQLITE_OK;
            },
            syncer.get());
        return;
    }
    SyncEachCommit();
#endif
}

void Settings::Store::StopSyncer() {
    sqlite3_wal_hook(db.get(), nullptr, nullptr);
    syncer.reset();
}

void Settings::Store::SyncEachCommit() {
#if !defined(__EMSCRIPTEN__)
    sqlite3_exec(db.get(), kSyncEachCommit, nullptr, nullptr, nullptr);
    sqlite3_wal_autocheckpoint(db.get(), kCheckpointPages);
#endif
}

// SQLite then syncs, and answers for, every commit itself.
void Settings::Store::WatchSyncer() {
    if (syncer && syncer->failed()) {
        StopSyncer();
        SyncEachCommit();
        Log::Error(Line({"The settings store ", file.string(),
                         " could not be synced in the background; from now on each write waits "
                         "for the disk."}));
    }
}

void Settings::Store::KeepFile() {
    int moved = 0;
    if (onDisk &&
        sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
        moved != 0) {
        WriteAgain();
    }
}

void Settings::Store::WriteAgain() {
    const Connection run = OpenInMemory();
    if (!run || !CopyDatabase(db.get(), run.get())) {
        Log::Error(Line(
            {"The settings store ", file.string(),
             " was removed while in use and its settings could not be read back: ", Error(), "."}));
        onDisk = false;
        return;
    }
    StopSyncer();
    for (Statement* statement :
         {&read, &write, &exists, &clear, &readBlob, &writeBlob, &deleteBlob, &clearBlobs}) {
        statement->reset();
    }
    db.reset();
    std::error_code error;
    if (fs::exists(file, error)) {
        MoveAside(file, error); // put there by someone else: kept, like a damaged store
    } else {
        RemoveSideFiles(file); // a log left of the lost store would be replayed into the new one
    }
    fs::create_directories(file.parent_path(), error);
    if (Connect(file.c_str()) == Opened::Ok && CopyDatabase(run.get(), db.get()) &&
        Setup() == Opened::Ok) {
        StartSyncer();
        Log::Error(Line({"The settings store ", file.string(),
                         " was removed while in use; a fresh one was written with the "
                         "settings of this run."}));
        return;
    }
    Log::Error(
        Line({"The settings store ", file.string(), " was removed while in use and could ",
              "not be written again: ", Error(), "; settings will not be kept after this run."}));
    db = OpenInMemory();
    CopyDatabase(run.get(), db.get());
    Setup();
    onDisk = false;
}

std::unique_ptr<Settings::Store> Settings::Store::Create(const fs::path& file, const char* name,
                                                         Opened& result, std::string& problem) {
    auto store = std::make_unique<Store>();
    store->file = file;
    result = store->Connect(name);
    if (result == Opened::Ok) {
        result = store->Setup();
    }
    if (result == Opened::ReadOnly) {
        problem = "it is read-only";
    } else {
        problem = result == Opened::Ok ? "" : store->Error();
    }
    if (result == Opened::Ok && HasOtherTables(store->db.get())) {
        Log::Info(Line({"The settings store ", file.string(),
                        " also holds tables of another program; they are left as they are."}));
    }
    store->onDisk = result == Opened::Ok && name != std::string_view(kInMemory);
    if (store->onDisk) {
        store->StartSyncer();
    }
    return store;
}

std::unique_ptr<Settings::Store> Settings::Store::CopyOfReadOnly(const fs::path& file,
                                                                 std::string& problem) {
    const Connection disk = OpenForReading(file);
    if (!disk) {
        return nullptr;
    }
    auto store = std::make_unique<Store>();
    store->file = file;
    store->db = OpenInMemory();
    if (!CopyDatabase(disk.get(), store->db.get()) || store->Setup() != Opened::Ok) {
        problem = Line({"it cannot be written and its copy is not usable (", store->Error(), ")"});
        return nullptr;
    }
    Log::Error(Line({"The settings store ", file.string(),
                     " is read-only: what it holds is used, but nothing of this run will be "
                     "saved."}));
    return store;
}

Settings::Settings(const fs::path& file) {
    std::string problem;
    Opened result = Opened::Damaged;
    if (LooksLikeDatabase(file)) {
        store_ = Store::Create(file, file.c_str(), result, problem);
    }
    if (result == Opened::Damaged) {
        store_.reset(); // closed before its file is renamed
        std::error_code error;
        const fs::path moved = MoveAside(file, error);
        if (moved.empty()) {
            problem = Line({"it is damaged and could not be moved aside (", error.message(), ")"});
        } else {
            Log::Error(
                Line({"The settings store ", file.string(), " was damaged; it was moved aside to ",
                      moved.string(), " and a fresh one was started."}));
            store_ = Store::Create(file, file.c_str(), result, problem);
        }
    }
    std::error_code error;
    if (result == Opened::ReadOnly || (result == Opened::Failed && fs::exists(file, error))) {
        store_ = Store::CopyOfReadOnly(file, problem);
        if (store_) {
            return;
        }
    }
    if (!problem.empty()) {
        Log::Error(Line({"Could not open the settings store ", file.string(), ": ", problem,
                         "; settings will not be kept after this run."}));
        store_ = Store::Create(file, kInMemory, result, problem);
    }
    Persist();
}

Settings::~Settings() {
    store_->KeepFile(); // the syncer, closed first, then flushes what is left
}

void Settings::Flush() {
    if (store_->syncer && !store_->syncer->Flush()) {
        store_->WatchSyncer();
    }
}

SyncCounts Settings::syncCounts() const {
    return store_->syncer ? store_->syncer->counts() : SyncCounts{};
}

int32_t Settings::GetInt(std::string_view key, int32_t defaultValue) const {
    int32_t value = defaultValue;
    store_->Read(key, Kind::Int, [&](sqlite3_stmt* row) {
        if (FitsInt(row)) {
            value = static_cast<int32_t>(sqlite3_column_int64(row, 1));
        } else {
            store_->Report(key, Line({"The setting \"", key, "\" holds ", ColumnText(row, 1),
                                      ", which is not a 32-bit int; its default is used."}));
        }
    });
    return value;
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    float value = defaultValue;
    store_->Read(key, Kind::Float, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 1) == SQLITE_NULL) {
            value = std::numeric_limits<float>::quiet_NaN(); // SQLite keeps a NaN as NULL
        } else if (FitsFloat(row)) {
            value = static_cast<float>(sqlite3_column_double(row, 1));
        } else {
            store_->Report(key, Line({"The setting \"", key, "\" holds ", ColumnText(row, 1),
                                      ", which is not a 32-bit float; its default is used."}));
        }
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
    Write(key, static_cast<int>(Kind::Int),
          [value](sqlite3_stmt* row) { sqlite3_bind_int(row, 3, value); });
}

void Settings::SetFloat(std::string_view key, float value) {
    Write(key, static_cast<int>(Kind::Float),
          [value](sqlite3_stmt* row) { sqlite3_bind_double(row, 3, value); });
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Write(key, static_cast<int>(Kind::String),
          [value](sqlite3_stmt* row) { BindText(row, 3, value); });
}

template <typename BindValue>
void Settings::Write(std::string_view key, int kind, BindValue bindValue) {
    ++changes_;
    std::string error;
    store_->Write(
        store_->write,
        [&](sqlite3_stmt* row) {
            BindText(row, 1, key);
            sqlite3_bind_int(row, 2, kind);
            bindValue(row);
        },
        error);
    if (!error.empty()) {
        Log::Error(Line({"Could not save the setting \"", key, "\": ", error, "."}));
    }
}

bool Settings::HasKey(std::string_view key) const {
    const StatementUse use(store_->exists);
    BindText(use.get(), 1, key);
    return sqlite3_step(use.get()) == SQLITE_ROW;
}

void Settings::DeleteAll() {
    ++changes_;
    for (const Statement* clear : {&store_->clear, &store_->clearBlobs}) {
        std::string error;
        store_->Write(
            *clear, [](sqlite3_stmt*) {}, error);
        if (!error.empty()) {
            Log::Error(Line({"Could not clear the settings store: ", error, "."}));
        }
    }
}

std::optional<std::vector<uint8_t>> Settings::GetBlob(std::string_view key) const {
    const StatementUse use(store_->readBlob);
    BindText(use.get(), 1, key);
    const int code = sqlite3_step(use.get());
    if (code == SQLITE_ROW) {
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(use.get(), 0));
        const auto size = static_cast<size_t>(sqlite3_column_bytes(use.get(), 0));
        return bytes != nullptr ? std::vector<uint8_t>(bytes, bytes + size)
                                : std::vector<uint8_t>();
    }
    if (code != SQLITE_DONE) {
        Log::Error(Line({"Could not read the value \"", key, "\": ", store_->Error(), "."}));
    }
    return std::nullopt;
}

bool Settings::SetBlob(std::string_view key, std::span<const uint8_t> bytes) {
    // An empty span may carry a null pointer, which SQLite would store as NULL.
    static constexpr uint8_t kNothing = 0;
    std::string error;
    store_->Write(
        store_->writeBlob,
        [&](sqlite3_stmt* row) {
            BindText(row, 1, key);
            sqlite3_bind_blob64(row, 2, bytes.empty() ? &kNothing : bytes.data(), bytes.size(),
                                SQLITE_STATIC);
        },
        error);
    if (!error.empty()) {
        Log::Error(Line({"Could not save the value \"", key, "\": ", error, "."}));
    }
    return error.empty();
}

void Settings::DeleteBlob(std::string_view key) {
    std::string error;
    store_->Write(
        store_->deleteBlob, [&](sqlite3_stmt* row) { BindText(row, 1, key); }, error);
    if (!error.empty()) {
        Log::Error(Line({"Could not delete the value \"", key, "\": ", error, "."}));
    }
}

const fs::path& Settings::File() const {
    return store_->file;
}

} // namespace engine
