#pragma once

// A reachability test by ping: the address answers within the time limit and in under
// 120 ms. One test at a time through CheckInternetConnection; the limit counts game time, and
// real time as well, so a paused game cannot keep a test waiting for ever.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/device/ping.h"
#include "platform/sequence/sequence.h"

#include <functional>
#include <string>

class CheckInternetConnectivity_QV : public engine::Component {
public:
    using Action = std::function<void(bool reachable, engine::Ping& ping)>;

    static constexpr int kFastRoundTripMs = 120;
    static constexpr float kStepSeconds = 0.05f;

    static inline engine::Ref<CheckInternetConnectivity_QV> _instance;

    float timeOut = 1.0f;
    float tempTime = 0;
    bool busy = false;
    // Real seconds a test may last at most, whatever the time scale.
    float realTimeOut = 3.0f;
    // A well-known public server.
    std::string publicAddress = "8.8.8.8";

    // Tests the public address; a call while a test runs is dropped and never answered.
    void CheckInternetConnection(Action action);

protected:
    void Awake() override;

private:
    void CheckPing(std::string ip, Action action);
    engine::Sequence PingSequence(std::string ip, Action action);
};
