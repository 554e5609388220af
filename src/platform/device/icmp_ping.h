#pragma once

// Pings through the system: an ICMP echo over an unprivileged ping socket, where the system
// allows one (Linux: the group range of net.ipv4.ping_group_range). Where it does not, or
// the address is not an IPv4 address, or no answer comes within kIcmpGiveUpSeconds of real
// time, the ping ends unreachable. Nothing ever blocks: each poll only looks.

#include "platform/device/ping.h"

#include <memory>
#include <string>

namespace engine {

inline constexpr double kIcmpGiveUpSeconds = 2.0;

std::unique_ptr<PingProbe> IcmpPing(const std::string& ip);

} // namespace engine
