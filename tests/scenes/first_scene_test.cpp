// The scene a run starts on is built before the run's first frame: the first frame shows it,
// not an empty screen, and the ad objects a run with ads adds to it live in it, as the
// start-up scene's own objects do.

#include "race_fixture.h"

#include "ads/ads_initilizer.h"
#include "ads/check_internet_connectivity_qv.h"
#include "ads/google_admob_controller.h"
#include "app/first_scene.h"
#include "utilities/general_script.h"

#include "platform/ads/mobile_ads.h"
#include "platform/ads/scripted/scripted_ad_network.h"
#include "platform/render/camera.h"

namespace {

// Opens a run's first scene through OpenFirstScene and checks which scene is active and which
// singletons exist afterwards. The scene's name is read straight after the call or one frame
// later, and the ad objects are looked for through their static instances. The scripted network
// and the ads SDK sit on the base fixture's engine, and the parameterized tests below inherit
// them.
class FirstSceneTest : public testing_support::RaceFixture {
protected:
    engine::ads::ScriptedAdNetwork net;
    // Built from `net`, so it has to be declared after it.
    engine::ads::MobileAds sdk{h.engine, net};
};

TEST_F(FirstSceneTest, TheStartupSceneIsActiveAtOnceAndKeepsItsObjectsThroughTheFirstFrame) {
    ASSERT_TRUE(app::OpenFirstScene(h.engine, std::string(scene_names::Startup), true));
    // Checked before any frame has run, so the scene cannot have been opened by a later update.
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), scene_names::Startup);
    EXPECT_NE(engine::Camera::Main(h.engine), nullptr) << "the first frame has a camera to draw";

    h.Frames(1);
    EXPECT_TRUE(GeneralScript::_instance);
    EXPECT_TRUE(CheckInternetConnectivity_QV::_instance);
    EXPECT_TRUE(GoogleAdmobController::s_Instance);
    EXPECT_TRUE(AdsInitilizer::instance);
}

struct NoAdsCase {
    std::string_view scene;
    bool withAds;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of NoAdsCase.
void PrintTo(const NoAdsCase& c, std::ostream* out) {
    *out << c.scene << (c.withAds ? " with ads" : " without ads");
}

class FirstSceneWithoutAdsTest : public FirstSceneTest,
                                 public ::testing::WithParamInterface<NoAdsCase> {};

TEST_P(FirstSceneWithoutAdsTest, OpensWithNoAdObjects) {
    ASSERT_TRUE(app::OpenFirstScene(h.engine, std::string(GetParam().scene), GetParam().withAds));
    h.Frames(1);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), GetParam().scene);
    EXPECT_FALSE(GoogleAdmobController::s_Instance);
    EXPECT_FALSE(AdsInitilizer::instance);
}

// Two separate reasons for no ad objects: a track opened directly although ads are on, and the
// start-up scene with ads off.
INSTANTIATE_TEST_SUITE_P(Runs, FirstSceneWithoutAdsTest,
                         ::testing::Values(NoAdsCase{scene_names::Track(1), true},
                                           NoAdsCase{scene_names::Startup, false}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // suffix is joined without the spaces PrintTo uses.
                             return std::string(info.param.scene) +
                                    (info.param.withAds ? "WithAds" : "WithoutAds");
                         });

TEST_F(FirstSceneTest, AnUnknownSceneIsRefusedAndNothingIsBuilt) {
    // The name is compared with the one from before the call, so a refusal must leave the active
    // scene as it was.
    const std::string before = h.engine.scenes().ActiveSceneName();
    EXPECT_FALSE(app::OpenFirstScene(h.engine, "Nowhere", true));
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), before);
    EXPECT_FALSE(GoogleAdmobController::s_Instance);
}

} // namespace
