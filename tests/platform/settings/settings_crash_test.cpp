#include "raw_database.h"
#include "support/settings_fixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

namespace {

constexpr int kKills = 50;
constexpr int kLongestRunMs = 30;
constexpr const char* kCounter = "counter";

// Child side: counts up from what the store holds, acknowledging each value on `ack` only
// once SetInt has returned. Never returns; it runs until killed.
[[noreturn]] void CountForever(const std::filesystem::path& file, int ack) {
    engine::Settings settings(file);
    for (int32_t value = settings.GetInt(kCounter) + 1;; ++value) {
        settings.SetInt(kCounter, value);
        if (write(ack, &value, sizeof value) != sizeof value) {
            _exit(1);
        }
    }
}

// Reads acknowledgements until the pipe closes; returns the last one, or `last` if none.
int32_t DrainAcks(int ack, int32_t last) {
    int32_t value = 0;
    while (read(ack, &value, sizeof value) == sizeof value) {
        last = value;
    }
    return last;
}

using SettingsCrash = SettingsFixture;

// A kill at any moment loses at most the write in flight, never an acknowledged one, and
// never leaves a store SQLite finds damaged.
TEST_F(SettingsCrash, KilledWriterLosesNothingAcknowledged) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> runMs(0, kLongestRunMs);

    for (int kill = 0; kill < kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            CountForever(StoreFile(), pipeEnds[1]);
        }
        close(pipeEnds[1]);
        int32_t first = 0;
        ASSERT_EQ(read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        std::this_thread::sleep_for(std::chrono::milliseconds(runMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const int32_t acknowledged = DrainAcks(pipeEnds[0], first);
        close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        const int32_t stored = Store().GetInt(kCounter);
        Close();
        ASSERT_GE(stored, acknowledged) << "kill " << kill;
        ASSERT_LE(stored, acknowledged + 1) << "kill " << kill;
        ASSERT_EQ(RawDatabase(StoreFile()).Text("PRAGMA integrity_check"), "ok") << "kill " << kill;
    }
}

// A write is kept from the moment it returns, before the store's thread has synced it.
TEST_F(SettingsCrash, AWriteKilledAtOnceIsThereAfterRestart) {
    constexpr int32_t kWritten = 1234;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Settings settings(StoreFile());
        settings.SetInt(kCounter, kWritten);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Store().GetInt(kCounter), kWritten);
    Close();
    EXPECT_EQ(RawDatabase(StoreFile()).Text("PRAGMA integrity_check"), "ok");
}

} // namespace
