#pragma once

// A ping: one echo of an IPv4 address, started when made and asked each frame whether it is
// done, as a phone engine's ping is. A ping always ends: answered with its round trip, or
// unreachable. The windowed game pings through the system (icmp_ping.h); headless runs and
// tests install a pinger of their own, and without one every ping ends unreachable at once,
// so nothing leaves the machine.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// One ping in flight, as a backend sees it.
class PingProbe {
public:
    virtual ~PingProbe() = default;
    // None while no answer has come; then the round trip in milliseconds, or
    // Ping::kUnreachable.
    virtual std::optional<int> Poll() = 0;
};

using Pinger = std::function<std::unique_ptr<PingProbe>(const std::string& ip)>;

// None: every ping ends unreachable at once.
void SetPinger(Pinger pinger);

class Ping {
public:
    static constexpr int kUnreachable = -1;

    explicit Ping(std::string ip);

    const std::string& ip() const { return ip_; }
    bool isDone();
    // The round trip in milliseconds once done; kUnreachable while running or without answer.
    int time() const { return time_; }

private:
    std::string ip_;
    std::unique_ptr<PingProbe> probe_;
    bool done_ = false;
    int time_ = kUnreachable;
};

} // namespace engine
