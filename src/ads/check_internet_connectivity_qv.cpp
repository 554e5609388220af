/*
 * Pings an address and tells a callback whether the reply came quickly enough.
 * CheckInternetConnection takes the `busy` flag, and PingSequence polls until the ping is done or
 * out of time, then frees the flag and answers.
 */
#include "ads/check_internet_connectivity_qv.h"

#include "platform/time/time.h"

#include <utility>

void CheckInternetConnectivity_QV::Awake() {
    if (!_instance) {
        _instance = this;
    }
}

void CheckInternetConnectivity_QV::CheckInternetConnection(Action action) {
    if (busy) {
        return;
    }
    busy = true;
    CheckPing(publicAddress, std::move(action));
}

void CheckInternetConnectivity_QV::CheckPing(std::string ip, Action action) {
    StartSequence(PingSequence(std::move(ip), std::move(action)));
}

engine::Sequence CheckInternetConnectivity_QV::PingSequence(std::string ip, Action action) {
    engine::Ping ping(std::move(ip));
    const double startedAt = time().realtimeSinceStartup;
    const auto outOfTime = [&] {
        return tempTime >= timeOut || time().realtimeSinceStartup - startedAt >= realTimeOut;
    };
    while (!ping.isDone() && !outOfTime()) {
        tempTime += time().deltaTime;
        co_await engine::RealSeconds{kStepSeconds};
    }
    // Read before tempTime is cleared, since outOfTime depends on it. A reply first seen once the
    // limit has passed still counts as late.
    const bool late = outOfTime();
    // The state is reset before the callback runs, so the callback may start another test.
    busy = false;
    tempTime = 0;
    // An unreachable address has no round trip: it is not a fast one.
    const bool fast = ping.time() != engine::Ping::kUnreachable && ping.time() < kFastRoundTripMs;
    if (action) {
        action(!late && fast, ping);
    }
}
