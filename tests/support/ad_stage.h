#pragma once

// The game's ads on the scripted network: the SDK, and the controller and the access point on
// their persistent objects as the first scene of a run builds them, with every ad log line
// kept. The SDK goes before the engine's scenes, as in the game.

#include "ads/assign_ad_ids_qv.h"
#include "ads/check_internet_connectivity_qv.h"
#include "ads/google_admob_controller.h"
#include "scenes/ads/ad_objects.h"

#include "platform/ads/mobile_ads.h"
#include "platform/ads/scripted/scripted_ad_network.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Every log line while it lives, errors marked "error: ".
class LogLines {
public:
    LogLines()
        : id_(engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
              lines.push_back((level == engine::LogLevel::Error ? "error: " : "") +
                              std::string(line));
          })) {}
    ~LogLines() { engine::Log::RemoveListener(id_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    int Count(std::string_view line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // The lines that start with `prefix`, in order.
    std::vector<std::string> Starting(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (line.starts_with(prefix)) {
                found.push_back(line);
            }
        }
        return found;
    }

    std::vector<std::string> lines;

private:
    int id_;
};

class AdStage {
public:
    static constexpr const char* kPrivacyLink = "https://example.com/privacy";
    static constexpr const char* kPingedAddress = "127.0.0.1";

    explicit AdStage(engine::Engine& engine, const scenes::ConsentTesting& testing = {})
        : sdk(engine, net) {
        scenes::RegisterAdSettings(engine.resources());
        scenes::BuildAdObjects(engine.activeScene(), kPrivacyLink, testing);
        CheckInternetConnectivity_QV::_instance->publicAddress = kPingedAddress;
    }

    GoogleAdmobController& controller() const { return *GoogleAdmobController::s_Instance; }
    AssignAdIds_QV& point() const { return *AssignAdIds_QV::instance; }

    LogLines log;
    engine::ads::ScriptedAdNetwork net;
    engine::ads::MobileAds sdk;
};

} // namespace testing_support
