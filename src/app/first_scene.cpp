#include "app/first_scene.h"

#include "scenes/ads/ad_objects.h"
#include "scenes/menus/menu_links.h"
#include "state/keys.h"
#include "state/scene_names.h"

#include "platform/core/engine.h"

namespace app {
namespace {

bool IsARace(const std::string& scene) {
    for (int track = 1; track <= keys::TrackCount; ++track) {
        if (scene == scene_names::Track(track)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool OpenFirstScene(engine::Engine& engine, const std::string& name, bool withAds) {
    if (!engine.scenes().LoadScene(name)) {
        return false;
    }
    // A load waits for the end of a frame; the first scene has no frame before it to wait for.
    engine.scenes().ApplyPendingLoads();
    if (withAds && !IsARace(name)) {
        scenes::BuildAdObjects(engine.activeScene(), scenes::kPrivacyPolicyLink);
    }
    return true;
}

} // namespace app
