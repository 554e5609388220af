#pragma once

// Makes a store's write-ahead log durable off the writing thread. A commit that returned is in
// the operating system's hands at once, so a crash or a kill of the game never loses it; this
// thread then syncs the log to the disk within a few milliseconds, taking every commit that
// came in meanwhile along, so a power cut loses at most the last few milliseconds of writes. It
// also folds the log back into the store once the log has grown, syncing both on its own
// connection, so the writer never waits for the disk.

#include "platform/settings/sqlite_handles.h"
#include "platform/settings/sync_counts.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace engine {

class LogSyncer {
public:
    // A write waits no longer than this to be durable; the counts tell when one did.
    static constexpr std::chrono::milliseconds kBound{50};
    // A commit waits this long for others to share its sync: a burst of writes, as a headless
    // run at hundreds of times real time makes, pays for a few syncs, not one each.
    static constexpr std::chrono::milliseconds kGather{10};

    // Syncs a file's data to the disk: 0, or -1 with errno set (fdatasync, or a test's stand-in).
    using SyncFile = std::function<int(int file)>;

    // None when the store or its log cannot be opened a second time; its writer then syncs
    // for itself.
    static std::unique_ptr<LogSyncer> Start(const std::filesystem::path& store,
                                            SyncFile syncFile = fdatasync);
    ~LogSyncer(); // flushes
    LogSyncer(const LogSyncer&) = delete;
    LogSyncer& operator=(const LogSyncer&) = delete;

    // From the writer, after each commit; `logPages` is the log's length in pages.
    void Committed(int logPages);
    // Returns once every commit so far is durable (true), or once a sync has failed (false).
    bool Flush();
    SyncCounts counts() const;
    // A failed sync ends the syncing: a second try after a disk error may claim data the disk
    // dropped. What is not durable stays counted so, and the writer should sync for itself.
    bool failed() const;

private:
    using Clock = std::chrono::steady_clock;

    LogSyncer(std::filesystem::path log, Connection checkpointer, int logFile, int folder,
              SyncFile syncFile);
    void Run();
    bool SyncLog();
    void Checkpoint();

    std::filesystem::path log_;
    Connection checkpointer_;
    int logFile_;
    int folder_; // until its first sync; none when it could not be opened
    SyncFile syncFile_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable synced_;
    SyncCounts counts_;
    int logPages_ = 0;
    Clock::time_point oldestWaiting_;
    bool stopping_ = false;
    bool failed_ = false;
    bool hurry_ = false; // a flush waits: no more gathering
    std::thread thread_;
};

} // namespace engine
