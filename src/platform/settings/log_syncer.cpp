#include "platform/settings/log_syncer.h"

#include "platform/log/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The log is folded back into the store once it holds this many pages, and kept short.
constexpr int kCheckpointPages = 16;
// Our checkpoints only wait behind the writer's own, which it takes when its disk is full.
constexpr int kBusyTimeoutMs = 1000;

void LogSyncError(const fs::path& file, const char* what) {
    std::string line = "Could not sync the settings store's ";
    line += what;
    line += " ";
    line += file.string();
    line += ": ";
    line += std::strerror(errno);
    line += ".";
    Log::Error(line);
}

} // namespace

// The files are opened here, while the store has just made them: a log that is gone by the
// time of its first sync, as when the store is deleted under the game, is still synced.
std::unique_ptr<LogSyncer> LogSyncer::Start(const fs::path& store, SyncFile syncFile) {
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(store.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection checkpointer(raw);
    const std::string log = store.string() + "-wal";
    const int logFile = open(log.c_str(), O_RDONLY | O_CLOEXEC);
    if (code != SQLITE_OK || logFile < 0) {
        if (logFile >= 0) {
            close(logFile);
        }
        return nullptr;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    const int folder = open(store.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        LogSyncError(store.parent_path(), "folder");
    }
    return std::unique_ptr<LogSyncer>(
        new LogSyncer(log, std::move(checkpointer), logFile, folder, std::move(syncFile)));
}

LogSyncer::LogSyncer(fs::path log, Connection checkpointer, int logFile, int folder,
                     SyncFile syncFile)
    : log_(std::move(log)), checkpointer_(std::move(checkpointer)), logFile_(logFile),
      folder_(folder), syncFile_(std::move(syncFile)), thread_([this] { Run(); }) {}

LogSyncer::~LogSyncer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    close(logFile_);
    if (folder_ >= 0) {
        close(folder_);
    }
}

void LogSyncer::Committed(int logPages) {
    {
        const std::lock_guard lock(mutex_);
        ++counts_.committed;
        logPages_ = logPages;
        if (oldestWaiting_ == Clock::time_point{}) {
            oldestWaiting_ = Clock::now();
        }
    }
    wake_.notify_one();
}

bool LogSyncer::Flush() {
    std::unique_lock lock(mutex_);
    const uint64_t target = counts_.committed;
    if (counts_.durable < target && !failed_) {
        hurry_ = true;
        wake_.notify_one();
    }
    synced_.wait(lock, [&] { return counts_.durable >= target || failed_; });
    return counts_.durable >= target;
}

SyncCounts LogSyncer::counts() const {
    const std::lock_guard lock(mutex_);
    return counts_;
}

bool LogSyncer::failed() const {
    const std::lock_guard lock(mutex_);
    return failed_;
}

// Commits that arrive while a sync runs, or within kGather of the first one waiting, are all
// taken by the one sync.
void LogSyncer::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || counts_.committed > counts_.durable; });
        if (counts_.committed == counts_.durable) {
            return;
        }
        wake_.wait_until(lock, oldestWaiting_ + kGather, [&] { return stopping_ || hurry_; });
        hurry_ = false;
        const uint64_t taking = counts_.committed;
        const Clock::time_point oldest = oldestWaiting_;
        const bool longLog = logPages_ >= kCheckpointPages;
        oldestWaiting_ = {};
        lock.unlock();
        const bool synced = SyncLog();
        const auto waited =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - oldest);
        lock.lock();
        ++counts_.syncs;
        if (!synced) {
            ++counts_.failed;
            failed_ = true;
            synced_.notify_all();
            return;
        }
        counts_.durable = taking;
        counts_.late += waited > kBound ? 1 : 0;
        counts_.longestWait = std::max(counts_.longestWait, waited);
        synced_.notify_all();
        if (longLog) {
            lock.unlock();
            Checkpoint();
            lock.lock();
        }
    }
}

// A log made since the folder was last synced is only found after a power cut once its name
// is on the disk too.
bool LogSyncer::SyncLog() {
    if (folder_ >= 0) {
        if (fsync(folder_) != 0) {
            LogSyncError(log_.parent_path(), "folder");
            return false;
        }
        close(folder_);
        folder_ = -1;
    }
    if (syncFile_(logFile_) != 0) {
        LogSyncError(log_, "log");
        return false;
    }
    return true;
}

// Passive: it never holds the writer up. SQLite syncs the log before it copies pages into the
// store and the store before the log may start over, so a power cut finds one or the other.
void LogSyncer::Checkpoint() {
    const int code = sqlite3_wal_checkpoint_v2(checkpointer_.get(), nullptr,
                                               SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK && code != SQLITE_BUSY) {
        std::string line = "Could not fold the settings store's log back into it: ";
        line += sqlite3_errmsg(checkpointer_.get());
        line += ".";
        Log::Error(line);
    }
}

} // namespace engine
