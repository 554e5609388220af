#pragma once

// Whether the platform says the device can reach a network, by any means.

#include "platform/device/network_reachability.h"

inline bool Online() {
    return engine::InternetReachability() != engine::NetworkReachability::NotReachable;
}
