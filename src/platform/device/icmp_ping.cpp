/*
 * Sends one ICMP echo and polls for its reply without blocking. IcmpPing hands the address to
 * SendEcho, which opens the socket, notes the send time and gives both to an EchoProbe. A failure
 * on that way comes back as null, which IcmpPing turns into a probe that reports unreachable at
 * its first poll.
 */
#include "platform/device/icmp_ping.h"

#include <chrono>
#include <cmath>
#include <optional>

#ifndef __EMSCRIPTEN__
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#endif

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

class Unreachable : public PingProbe {
public:
    std::optional<int> Poll() override { return Ping::kUnreachable; }
};

#ifndef __EMSCRIPTEN__
constexpr uint16_t kSequence = 1;

// The kernel fills in the identifier and the checksum of a ping socket's echo, and hands it
// only the replies to its own.
class EchoProbe : public PingProbe {
public:
    EchoProbe(int socket, Clock::time_point sent) : socket_(socket), sent_(sent) {}
    // The probe owns the socket, which is why it cannot be copied: two copies would close the same
    // descriptor.
    ~EchoProbe() override { close(socket_); }
    EchoProbe(const EchoProbe&) = delete;
    EchoProbe& operator=(const EchoProbe&) = delete;

    std::optional<int> Poll() override {
        std::array<uint8_t, 128> reply{};
        // Reads until a matching reply turns up or recv fails, so short or unrelated packets do
        // not delay the answer to a later poll.
        for (;;) {
            const ssize_t got = recv(socket_, reply.data(), reply.size(), MSG_DONTWAIT);
            if (got < 0) {
                break;
            }
            icmphdr header{};
            if (static_cast<size_t>(got) < sizeof header) {
                continue;
            }
            std::memcpy(&header, reply.data(), sizeof header);
            if (header.type == ICMP_ECHOREPLY && ntohs(header.un.echo.sequence) == kSequence) {
                // The clock stops when a poll finds the reply, so the time includes the wait for
                // that poll; 12.6 ms is reported as 13.
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - sent_).count();
                return static_cast<int>(std::lround(ms));
            }
        }
        // errno is read before anything else can change it. An empty queue or an interrupted call
        // means keep waiting; other errors end the ping at once.
        const bool waiting = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        const double waited = std::chrono::duration<double>(Clock::now() - sent_).count();
        // With an empty queue, a poll after 1.5 s returns none and one after 2 s gives up.
        if (!waiting || waited >= kIcmpGiveUpSeconds) {
            return Ping::kUnreachable;
        }
        return std::nullopt;
    }

private:
    int socket_;
    Clock::time_point sent_;
};

std::unique_ptr<PingProbe> SendEcho(const std::string& ip) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    if (inet_pton(AF_INET, ip.c_str(), &to.sin_addr) != 1) {
        return nullptr;
    }
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (s < 0) {
        return nullptr; // the system allows no ping socket to this user
    }
    icmphdr echo{};
    echo.type = ICMP_ECHO;
    echo.un.echo.sequence = htons(kSequence);
    // Taken before sending, so the time spent in sendto counts towards the round trip.
    const Clock::time_point sent = Clock::now();
    if (sendto(s, &echo, sizeof echo, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
        close(s);
        return nullptr;
    }
    return std::make_unique<EchoProbe>(s, sent);
}
#endif

} // namespace

std::unique_ptr<PingProbe> IcmpPing(const std::string& ip) {
#ifdef __EMSCRIPTEN__
    (void)ip; // a browser has no ICMP
    return std::make_unique<Unreachable>();
#else
    std::unique_ptr<PingProbe> probe = SendEcho(ip);
    return probe ? std::move(probe) : std::make_unique<Unreachable>();
#endif
}

} // namespace engine
