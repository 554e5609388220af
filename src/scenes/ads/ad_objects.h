#pragma once

// The ads of the game on the objects that outlive every scene, built into the first scene of
// a run: the ad controller alone on its object (a second copy goes at once), and the ad access
// point with its interstitial trigger and the ad start-up sequence beside it, so a start-up
// that waits for the network goes on waiting after its scene has gone. The utilities and the
// reachability test live with that first scene.

#include <memory>
#include <string>

namespace engine {
class Resources;
class Scene;
} // namespace engine

class GoogleAdsSettings;

namespace scenes {

inline constexpr const char* kAdControllerName = "GoogleAdmobController";
inline constexpr const char* kAdAccessPointName = "AssignAdIds";
inline constexpr const char* kGeneralName = "General";

// The ad unit ids as the game ships them: the network's test units until the game has its own.
std::shared_ptr<GoogleAdsSettings> ShippedAdSettings();
void RegisterAdSettings(engine::Resources& resources);
// The consent request's debug settings, for testing the form on a device.
struct ConsentTesting {
    bool testConsent = false;
    std::string testDeviceId;
};

void BuildAdObjects(engine::Scene& scene, const std::string& privacyPolicyLink,
                    const ConsentTesting& testing = {});

} // namespace scenes
