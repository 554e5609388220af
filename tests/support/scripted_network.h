#pragma once

// The device's network as a test wants it: reachable or not, and pings that answer when the
// test says. Both are put back to the headless defaults afterwards.

#include "platform/device/network_reachability.h"
#include "platform/device/ping.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class ScriptedNetwork {
public:
    ScriptedNetwork() {
        engine::SetReachabilityProbe([this] {
            return online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                          : engine::NetworkReachability::NotReachable;
        });
        engine::SetPinger([this](const std::string& ip) {
            pinged.push_back(ip);
            answers.push_back(std::make_shared<std::optional<int>>());
            return std::make_unique<Probe>(answers.back());
        });
    }
    ~ScriptedNetwork() {
        engine::SetReachabilityProbe(nullptr);
        engine::SetPinger(nullptr);
    }
    ScriptedNetwork(const ScriptedNetwork&) = delete;
    ScriptedNetwork& operator=(const ScriptedNetwork&) = delete;

    // The ping made last answers: a round trip in ms, or engine::Ping::kUnreachable.
    void Answer(int ms) { *answers.back() = ms; }

    bool online = true;
    std::vector<std::string> pinged;

private:
    struct Probe : engine::PingProbe {
        explicit Probe(std::shared_ptr<std::optional<int>> a) : answer(std::move(a)) {}
        std::optional<int> Poll() override { return *answer; }
        std::shared_ptr<std::optional<int>> answer;
    };
    std::vector<std::shared_ptr<std::optional<int>>> answers;
};

} // namespace testing_support
