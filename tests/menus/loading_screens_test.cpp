/*
 * Runs the loading screens frame by frame until they give way to another scene, and measures when
 * the bar grows, the banner shows and the scene changes. OpenLoader builds a scene with one object
 * holding the bar and the loader, and the loader's type picks the Configure overload that wires
 * them. WatchUntilReplaced or RunUntil then steps the clock. Bar ticks are judged in real time and
 * the pauses around them in game time, a difference the paused test depends on.
 */
#include "menu_fixture.h"

#include "menus/loading_gameplay.h"
#include "menus/loading_start.h"
#include "menus/player_connect.h"
#include "state/keys.h"

#include "platform/log/log.h"
#include "platform/ui/image.h"

#include <string>
#include <vector>

namespace {

using testing_support::MenuFixture;

constexpr double kFrame = engine::SimulatedClock::kFrame;
constexpr const char* kNext = "Next";
// The order matters: the track test expects particular entries by their index, with "Race A" at 0.
const std::vector<std::string> kRaces{"Race A", "Race B", "Race C"};

class LoadingScreenTest : public MenuFixture {
protected:
    LoadingScreenTest() {
        // The targets are empty scenes that count how often they are built, registered before a
        // loader can ask for one by name.
        AddTarget(kNext);
        for (const std::string& race : kRaces) {
            AddTarget(race);
        }
    }

    // A loader of kind L with its bar, on an object that starts active or not.
    template <class L> void OpenLoader(bool active) {
        Open([this, active](engine::Scene& scene) {
            engine::SceneObject& o = scene.CreateObject("Loading");
            auto& bar = o.AddComponent<engine::Image>();
            bar.type = engine::ImageType::Filled;
            // Starting half full proves that the loader empties the bar first: from 0.5, a
            // hundredth per tick would give 50 growths and not the 100 expected below.
            bar.fillAmount = 0.5f;
            L& loader = o.AddComponent<L>();
            Configure(loader, bar);
            o.SetActive(active);
            object = o;
        });
        // Does nothing when the access point survives from an earlier scene, so its counters run
        // on when a test opens several loaders.
        AddAdAccess();
    }
    void Configure(Loading_Start& loader, engine::Image& bar) {
        loader.sceneName = kNext;
        loader.slider = bar;
        start = loader;
    }
    void Configure(Loading_GamePlay& loader, engine::Image& bar) {
        loader.sceneName = kRaces;
        loader.slider = bar;
        race = loader;
    }
    void Configure(player_Connect& loader, engine::Image& bar) {
        loader.scene = kRaces;
        loader.fill = bar;
        // This bar starts empty because the fill test expects 0.3 after one second, counted from
        // nothing.
        bar.fillAmount = 0;
    }
    // Needs a living object, so callers check that the scene has not been replaced before they
    // ask.
    float Fill() { return object->GetComponent<engine::Image>()->fillAmount; }

    // Frames until the loading screen gives way, noting when the bar grows and the banner shows.
    struct Watch {
        std::vector<double> growths; // real time of each tick that grew the bar
        double fullAt = -1;          // game time
        double bannerAt = -1;        // game time
        double sceneAt = -1;         // game time the next scene opened
    };
    // Steps one frame at a time, for at most 1200 frames, until the loading object is gone. A time
    // still at -1 in the result means that the event was not seen.
    Watch WatchUntilReplaced() {
        constexpr int kFrameLimit = 60 * 20;
        Watch watch;
        float last = Fill();
        for (int frame = 0; frame < kFrameLimit && object; ++frame) {
            h.Frames(1);
            // The banner and the scene are looked at before the object is. The frame that replaces
            // the scene also destroys the object, and leaving the loop first would lose both
            // times.
            if (watch.bannerAt < 0 && AssignAdIds_QV::instance->bannerShown) {
                watch.bannerAt = GameTime();
            }
            if (watch.sceneAt < 0 && Active() != kTestScene) {
                watch.sceneAt = GameTime();
            }
            if (!object) {
                break;
            }
            if (Fill() > last) {
                watch.growths.push_back(RealTime());
                // Set once in effect: a bar that has reached 1 does not grow again, so later
                // frames do not come here.
                watch.fullAt = Fill() >= 1 ? GameTime() : watch.fullAt;
            }
            last = Fill();
        }
        return watch;
    }

    engine::Ref<engine::SceneObject> object;
    engine::Ref<Loading_Start> start;
    engine::Ref<Loading_GamePlay> race;
};

// The scene is ready at once, so only the bar holds it back: a hundredth per tick.
TEST_F(LoadingScreenTest, AnInstantLoadStillFillsTheBarInAHundredTicksThenWaitsASecond) {
    OpenLoader<Loading_Start>(true);
    start->OnCheckStart();
    EXPECT_EQ(Store().GetInt(keys::ClickSound), 1);
    EXPECT_EQ(Store().GetInt(keys::Music), 1);
    const Watch watch = WatchUntilReplaced();
    EXPECT_EQ(Active(), kNext);
    ASSERT_EQ(watch.growths.size(), 100u);
    for (size_t i = 1; i < watch.growths.size(); ++i) {
        EXPECT_GE(watch.growths[i] - watch.growths[i - 1], HeldBackLoader::kTickSeconds);
    }
    // A hundred ticks have 99 gaps between them, so at 0.022 s each the bar needs at least 99 *
    // 0.022 = 2.178 s.
    EXPECT_GE(watch.growths.back() - watch.growths.front(), 99 * 0.022);
    ASSERT_GE(watch.fullAt, 0);
    // Both times are sampled once per frame, hence a tolerance of a few frames.
    EXPECT_NEAR(watch.bannerAt - watch.fullAt, 1.0, 3 * kFrame) << "1 s after the bar is full";
    // Exact equality holds because both times are read in the same pass of the watch loop, with no
    // frame between them.
    EXPECT_EQ(watch.sceneAt, watch.bannerAt) << "the new scene follows the banner at once";
    EXPECT_EQ(built[kNext], 1);
}

// Paused, the ticks go on in real time; the second's pause after them waits for game time.
TEST_F(LoadingScreenTest, TheBarFillsWhileTheGameIsPaused) {
    OpenLoader<Loading_Start>(true);
    start->OnCheckStart();
    h.RunRealSeconds(0.5); // past the start-up delay of 0.3 s of game time
    h.engine.time().timeScale = 0;
    ASSERT_TRUE(RunUntil([&] { return Fill() >= 1; }, 60 * 10));
    // Three real seconds are well over the one-second pause, yet game time has not moved, so
    // neither the banner nor the scene may come.
    h.RunRealSeconds(3);
    EXPECT_EQ(Active(), kTestScene);
    EXPECT_FALSE(AssignAdIds_QV::instance->bannerShown);
    h.engine.time().timeScale = 1;
    // The pause has its full second still to run once time moves again; 90 frames are a second and
    // a half at 60 a second.
    ASSERT_TRUE(RunUntil([&] { return Active() == kNext; }, 90));
    EXPECT_TRUE(AssignAdIds_QV::instance->bannerShown);
}

TEST_F(LoadingScreenTest, LoadNextSceneLetsTheHeldBackSceneInAtOnce) {
    OpenLoader<Loading_Start>(true);
    start->OnCheckStart();
    h.RunRealSeconds(0.5);
    // The bar is less than half full, so the change of scene below can come from LoadNextScene
    // alone.
    ASSERT_LT(Fill(), 0.5f);
    start->LoadNextScene();
    h.Frames(2);
    EXPECT_EQ(Active(), kNext);
    EXPECT_TRUE(AssignAdIds_QV::instance->bannerShown);
}

// "currentTrack" counts tracks from 1; the race loader's list from 0, player_Connect's from 1.
TEST_F(LoadingScreenTest, TheRaceLoadersPickTheirEntryOfTheCurrentTrack) {
    struct Case {
        int currentTrack;
        const char* raceLoading;
        const char* playerConnect;
    };
    // Track 2 is index 1 for the race loader, "Race B", and index 2 for player_Connect, "Race C".
    // Out of range, both fall back to the first entry: track 0 gives the race loader index -1, and
    // track 3 gives player_Connect index 3 of a list of three.
    const Case cases[] = {{1, "Race A", "Race B"},
                          {2, "Race B", "Race C"},
                          {0, "Race A", "Race A"},
                          {3, "Race C", "Race A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("currentTrack " + std::to_string(c.currentTrack));
        Store().SetInt(keys::currentTrack, c.currentTrack);
        OpenLoader<Loading_GamePlay>(true);
        ASSERT_TRUE(RunUntil([&] { return Active() != kTestScene; }, 60 * 10));
        EXPECT_EQ(Active(), c.raceLoading);
        // Opening the second loader makes the test scene active again, so the same wait works for
        // it.
        OpenLoader<player_Connect>(true);
        ASSERT_TRUE(RunUntil([&] { return Active() != kTestScene; }, 60 * 10));
        EXPECT_EQ(Active(), c.playerConnect);
    }
}

TEST_F(LoadingScreenTest, TheRaceLoadingScreenAsksForAnInterstitial2_3SecondsAfterItShows) {
    Store().SetInt(keys::currentTrack, 1);
    // The object starts inactive and idles for ten frames, which shows that the 2.3 s run from its
    // activation and not from the opening of the scene.
    OpenLoader<Loading_GamePlay>(false);
    h.Frames(10);
    object->SetActive(true);
    const double shown = GameTime();
    ASSERT_TRUE(RunUntil([] { return AssignAdIds_QV::instance->interstitialRequests > 0; }));
    EXPECT_NEAR(GameTime() - shown, 2.3, 2 * kFrame);
    EXPECT_LT(Fill(), 1) << "asked for while the bar still fills";
    EXPECT_EQ(Store().GetInt(keys::ClickSound), 1);
}

TEST_F(LoadingScreenTest, EnablingTheRaceLoadingScreenAgainStartsANewLoad) {
    Store().SetInt(keys::currentTrack, 2);
    OpenLoader<Loading_GamePlay>(true);
    h.RunRealSeconds(1);
    // Kept for comparison: after the screen is switched off and on, the loader must hold a
    // different load.
    const auto first = race->sceneToLoad;
    ASSERT_NE(first, nullptr);
    ASSERT_GT(Fill(), 0);
    object->SetActive(false);
    h.Frames(2);
    object->SetActive(true);
    h.RunRealSeconds(0.4);
    EXPECT_NE(race->sceneToLoad, first);
    EXPECT_LT(Fill(), 0.1f) << "the bar starts again from empty";
    ASSERT_TRUE(RunUntil([&] { return Active() != kTestScene; }, 60 * 10));
    EXPECT_EQ(Active(), "Race B");
}

TEST_F(LoadingScreenTest, PlayerConnectHidesTheBannerAndLoadsAfterThreeSeconds) {
    Store().SetInt(keys::currentTrack, 1);
    OpenLoader<player_Connect>(false);
    // The banner is put up first so that there is something for the loader to hide.
    AssignAdIds_QV::instance->ShowBanner();
    object->SetActive(true);
    const double shown = GameTime();
    h.Frames(1);
    EXPECT_FALSE(AssignAdIds_QV::instance->bannerShown);
    ASSERT_TRUE(RunUntil([&] { return Active() != kTestScene; }));
    EXPECT_NEAR(GameTime() - shown, player_Connect::kLoadDelay, 3 * kFrame);
}

TEST_F(LoadingScreenTest, PlayerConnectFillsItsBarInAbout3_3Seconds) {
    OpenLoader<player_Connect>(true);
    h.RunRealSeconds(1);
    // 0.3 in one second makes a full bar in 1 / 0.3, or about 3.3 seconds.
    EXPECT_NEAR(Fill(), 0.3f, 0.02f);
}

} // namespace
