/*
 * Checks that a ping ends with either a time or kUnreachable, and that reachability comes from a
 * replaceable probe. The pinger and the probe are global, so the tests that install one put null
 * back at the end, which the tests relying on the defaults need.
 */
#include "platform/device/icmp_ping.h"
#include "platform/device/network_reachability.h"
#include "platform/device/ping.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Polls like the game does, a few times a second, until the ping ends or 10 s pass.
std::optional<int> PingToTheEnd(engine::Ping& ping, double& seconds) {
    const auto start = Clock::now();
    while (!ping.isDone()) {
        if (Clock::now() - start > std::chrono::seconds(10)) {
            // Empty means that the ping never ended, which differs from one that ended as
            // unreachable; seconds is left as it was.
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return ping.time();
}

// Whether a process may open an ICMP datagram socket depends on the system's settings, so the
// expected answer is worked out at run time.
bool PingSocketsAllowed() {
    const int s = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (s < 0) {
        return false;
    }
    close(s);
    return true;
}

TEST(Ping, WithoutAPingerEveryPingEndsUnreachableAtOnce) {
    engine::Ping ping("127.0.0.1");
    EXPECT_TRUE(ping.isDone());
    EXPECT_EQ(ping.time(), engine::Ping::kUnreachable);
}

TEST(Ping, TheSystemAnswersForTheLoopbackOrSaysUnreachableAndNeverHangs) {
    engine::SetPinger(engine::IcmpPing);
    for (const char* address : {"127.0.0.1", "not an address", "::1"}) {
        SCOPED_TRACE(address);
        engine::Ping ping(address);
        double seconds = 0;
        const std::optional<int> time = PingToTheEnd(ping, seconds);
        ASSERT_TRUE(time) << "the ping never ended";
        // The extra half second leaves room for the 20 ms polling steps and a busy machine.
        EXPECT_LE(seconds, engine::kIcmpGiveUpSeconds + 0.5);
        // Only the IPv4 loopback can answer. The malformed address and the IPv6 one must end as
        // unreachable even where the sockets are allowed.
        const bool answered = PingSocketsAllowed() && std::string_view(address) == "127.0.0.1";
        if (answered) {
            EXPECT_GE(*time, 0);
            EXPECT_LT(*time, 1000);
        } else {
            EXPECT_EQ(*time, engine::Ping::kUnreachable);
        }
    }
    engine::SetPinger(nullptr);
}

TEST(NetworkReachability, HeadlessRunsAreOnlineUnlessAProbeSaysOtherwise) {
    EXPECT_EQ(engine::InternetReachability(),
              engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::SetReachabilityProbe([] { return engine::NetworkReachability::NotReachable; });
    EXPECT_EQ(engine::InternetReachability(), engine::NetworkReachability::NotReachable);
    engine::SetReachabilityProbe(engine::MachineReachability);
    // The machine's real state isn't known here, so the result is compared with a direct call
    // instead of a fixed value.
    EXPECT_EQ(engine::InternetReachability(), engine::MachineReachability());
    engine::SetReachabilityProbe(nullptr);
}

} // namespace
