#pragma once

// Whether the device can reach a network now, as the platform reports it. The windowed game
// asks the machine; headless runs (and tests) answer with a probe of their own, reachable
// unless told otherwise, so they behave the same on every machine.

#include <functional>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

NetworkReachability InternetReachability();
// None: the headless answer, reachable by the local area network.
void SetReachabilityProbe(std::function<NetworkReachability()> probe);
// The machine's own state: an interface that is up and has an address beyond the loopback
// (in a browser, whether it says it is online).
NetworkReachability MachineReachability();

} // namespace engine
