/*
 * Answers whether a network can be reached, either from an installed probe or from the machine
 * itself. InternetReachability calls the probe on each query and keeps no result, while
 * MachineReachability has the signature of a probe and can be installed as one.
 */
#include "platform/device/network_reachability.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#endif

namespace engine {
namespace {

std::function<NetworkReachability()> g_probe;

#ifndef __EMSCRIPTEN__
// Link-local IPv6 addresses exist on every interface that is up, wired or not.
bool RoutableAddress(const sockaddr* address) {
    if (address == nullptr) {
        return false;
    }
    // Any IPv4 address counts, a private one included: the check is about having an address, not
    // about reaching a host.
    if (address->sa_family == AF_INET) {
        return true;
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr);
    }
    return false;
}
#endif

} // namespace

NetworkReachability InternetReachability() {
    return g_probe ? g_probe() : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void SetReachabilityProbe(std::function<NetworkReachability()> probe) {
    g_probe = std::move(probe);
}

NetworkReachability MachineReachability() {
#ifdef __EMSCRIPTEN__
    const int online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; });
    return online != 0 ? NetworkReachability::ReachableViaLocalAreaNetwork
                       : NetworkReachability::NotReachable;
#else
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return NetworkReachability::NotReachable;
    }
    bool reachable = false;
    // The list has an entry per address, so one interface may appear several times; an entry with
    // only a link-local address does not rule out the next one. The walk stops at the first match.
    for (const ifaddrs* i = interfaces; i != nullptr && !reachable; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        reachable = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 &&
                    (flags & IFF_LOOPBACK) == 0 && RoutableAddress(i->ifa_addr);
    }
    // The list belongs to the caller of getifaddrs; it is freed after the loop, once no entry is
    // read any more.
    freeifaddrs(interfaces);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                     : NetworkReachability::NotReachable;
#endif
}

} // namespace engine
