#pragma once

// Menu components in a headless engine with a settings store: a scene of the test's own
// making, target scenes that count how often they are built, and the ad access points kept
// across scene loads as the game's are.

#include "support/headless.h"
#include "support/settings_fixture.h"

#include "ads/ads_initilizer.h"
#include "ads/adscaller_qv.h"
#include "ads/assign_ad_ids_qv.h"

#include <functional>
#include <map>
#include <string>

namespace testing_support {

class MenuFixture : public SettingsFixture {
protected:
    static constexpr const char* kTestScene = "Menu Test";

    MenuFixture() { h.engine.services().Provide(&Store()); }

    // A scene that counts how often it is built.
    void AddTarget(const std::string& name) {
        h.engine.scenes().Add(name, [this, name](engine::Scene&) { ++built[name]; });
    }
    // Opens a scene made by `build` and runs its first frame.
    void Open(const std::function<void(engine::Scene&)>& build) {
        h.engine.scenes().Add(kTestScene, build);
        h.engine.scenes().LoadScene(kTestScene);
        h.Frames(1);
    }
    // The ad access points, kept across scene loads as the game's are.
    void AddAdAccess() {
        if (AssignAdIds_QV::instance) {
            return;
        }
        engine::SceneObject& ads =
            h.engine.Instantiate({"Ads",
                                  [](engine::SceneObject& o) {
                                      o.AddComponent<AssignAdIds_QV>().adCaller =
                                          o.AddComponent<AdsCaller_QV>();
                                      o.AddComponent<AdsInitilizer>();
                                  }},
                                 {}, 0);
        h.engine.DontDestroyOnLoad(ads);
    }
    // Frames until `done`; false when `frames` pass first.
    bool RunUntil(const std::function<bool()>& done, int frames = 60 * 30) {
        for (int i = 0; i < frames && !done(); ++i) {
            h.Frames(1);
        }
        return done();
    }
    const std::string& Active() { return h.engine.scenes().ActiveSceneName(); }
    double GameTime() { return h.engine.time().time; }
    double RealTime() { return h.engine.time().realtimeSinceStartup; }

    HeadlessEngine h;
    std::map<std::string, int> built;
};

} // namespace testing_support
