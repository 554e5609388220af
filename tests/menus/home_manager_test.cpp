// The home screen: one panel at a time, the wallet, the music and sound buttons over the
// stored volumes, and the loading overlay once per run of the app.

#include "menus/home_fixture.h"

#include "menus/home_manager.h"
#include "state/first_run.h"
#include "state/keys.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;
using engine::SceneObject;

class HomeManagerTest : public testing_support::HomeFixture {
protected:
    // isLoad is static and outlives a test. True means that the overlay has had its run, so a test
    // that wants the overlay sets it to false before OpenHome.
    void SetUp() override { HomeManager::isLoad = true; }

    void OpenHome() {
        // The references are filled in while the scene is being built, before the components
        // start; when Open returns, HomeManager has started and read the store.
        Open([this](engine::Scene& scene) {
            SceneObject& root = Object(scene, "Home");
            auto& home = root.AddComponent<HomeManager>();
            home.mapPanel = root.AddChild("Levels");
            home.vehiclePanel = root.AddChild("Vehicles");
            home.upgradeCarPanel = root.AddChild("Upgrades");
            home.purchasePanel = root.AddChild("Coin Offer");
            home.settingPanel = root.AddChild("Settings");
            home.coinText = root.AddChild("Coins").AddComponent<engine::Text>();
            home.soundImage = root.AddChild("Sound").AddComponent<engine::Image>();
            home.musicImage = root.AddChild("Music").AddComponent<engine::Image>();
            home.mainMusic = root.AddComponent<engine::AudioSource>();
            home.loadingPanel = root.AddChild("Loading");
            home._progressingText = home.loadingPanel->AddComponent<engine::Text>();
            // Four separate sprites, because MusicShowsOn and SoundShowsOn tell on from off by
            // comparing pointers.
            for (auto* sprite : {&home.soundOn, &home.soundOff, &home.musicOn, &home.musicOff}) {
                *sprite = std::make_shared<engine::Sprite>();
            }
            // A test may open the screen several times; home_ then refers to the newest one.
            home_ = home;
        });
    }
    bool MusicShowsOn() const { return home_->musicImage->sprite == home_->musicOn; }
    bool SoundShowsOn() const { return home_->soundImage->sprite == home_->soundOn; }

    Ref<HomeManager> home_;
};

TEST_F(HomeManagerTest, ThePanelsOpenOneAtATime) {
    OpenHome();
    EXPECT_EQ(HomeManager::_homeManager.get(), home_.get());
    struct Case {
        void (HomeManager::*open)();
        bool levels, vehicles, upgrades;
    };
    // The cases run one after another on the same screen, so each also checks that the panel
    // opened before it has closed: after OpenUpgradeVehiclePanel, the vehicles opened by the first
    // case must be gone.
    for (const Case& c : {Case{&HomeManager::OpenVehiclePanel, false, true, false},
                          Case{&HomeManager::OpenUpgradeVehiclePanel, false, false, true},
                          Case{&HomeManager::OpenMapPanel, true, false, false}}) {
        (home_.get()->*c.open)();
        EXPECT_EQ(home_->mapPanel->activeSelf(), c.levels);
        EXPECT_EQ(home_->vehiclePanel->activeSelf(), c.vehicles);
        EXPECT_EQ(home_->upgradeCarPanel->activeSelf(), c.upgrades);
    }
    home_->OpenPurchase();
    EXPECT_TRUE(home_->purchasePanel->activeSelf());
    home_->SettingPanel();
    EXPECT_FALSE(home_->purchasePanel->activeSelf()) << "the settings close the coin offer";
    EXPECT_TRUE(home_->settingPanel->activeSelf());
    home_->CloseSetting();
    EXPECT_FALSE(home_->settingPanel->activeSelf());
}

TEST_F(HomeManagerTest, ChangeCoinTakesAndShowsTheBalance) {
    // Stored before the screen opens, because the text is first filled in from the store at the
    // start.
    Store().SetInt(keys::Coins, 700);
    OpenHome();
    EXPECT_EQ(home_->coinText->text, "700");
    // The amount is a price, not a new balance: 700 - 200 leaves 500, in the store and on the
    // screen alike.
    home_->ChangeCoin(200);
    EXPECT_EQ(Store().GetInt(keys::Coins), 500);
    EXPECT_EQ(home_->coinText->text, "500");
}

// Fresh: both written 1.0 and on. First run: the music on, the sound's 0.74 off. A slider's
// 0.5: off and muted; a press stores 1.0 and unmutes.
TEST_F(HomeManagerTest, TheMusicAndSoundButtonsOverTheStoredVolumes) {
    // music and sound are what the buttons must show on opening; after one press of each, the
    // opposite is expected.
    struct Case {
        const char* name;
        std::function<void(engine::Settings&)> store;
        bool music, sound;
    };
    const Case cases[] = {
        {"fresh", [](engine::Settings&) {}, true, true},
        {"first run", [](engine::Settings& s) { WriteFirstRunValues(s, 0); }, true, false},
        {"sliders at 0.5",
         [](engine::Settings& s) {
             s.SetFloat(keys::MusicVolume, 0.5f);
             s.SetFloat(keys::EngineVolume, 0.5f);
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves its toggled volumes in the store, which would otherwise decide
        // how this one opens.
        Store().DeleteAll();
        c.store(Store());
        OpenHome();
        EXPECT_EQ(MusicShowsOn(), c.music);
        EXPECT_EQ(home_->mainMusic->mute, !c.music);
        EXPECT_EQ(SoundShowsOn(), c.sound);
        EXPECT_TRUE(Store().HasKey(keys::MusicVolume));
        EXPECT_TRUE(Store().HasKey(keys::EngineVolume));
        home_->ToggleMusic();
        home_->ToggleSound();
        // A press stores one of the two ends and does not bring back an earlier level. In the
        // first run the music goes from 1.0 to 0 and the sound from 0.74 to 1.0; the sliders' 0.5
        // also becomes 1.0.
        EXPECT_EQ(Store().GetFloat(keys::MusicVolume), c.music ? 0.0f : 1.0f);
        EXPECT_EQ(Store().GetFloat(keys::EngineVolume), c.sound ? 0.0f : 1.0f);
        EXPECT_EQ(MusicShowsOn(), !c.music);
        EXPECT_EQ(home_->mainMusic->mute, c.music);
        EXPECT_EQ(SoundShowsOn(), !c.sound);
    }
}

// The buttons are heard: the sound button silences every effect through the mixer, the
// music button the music.
TEST_F(HomeManagerTest, TheButtonsSetTheMixer) {
    // Nothing is stored yet, so both groups start at full volume, and each press below must move
    // its own group and leave the other alone.
    OpenHome();
    home_->ToggleSound();
    EXPECT_EQ(audio.GroupVolume(engine::MixerGroup::Effects), 0);
    EXPECT_EQ(audio.GroupVolume(engine::MixerGroup::Music), 1);
    home_->ToggleMusic();
    EXPECT_EQ(audio.GroupVolume(engine::MixerGroup::Music), 0);
    home_->ToggleSound();
    EXPECT_EQ(audio.GroupVolume(engine::MixerGroup::Effects), 1);
}

// 1 % to 100 %, a step every 0.05 s (on the frame after), then gone.
TEST_F(HomeManagerTest, TheLoadingOverlayCountsOncePerRun) {
    HomeManager::isLoad = false;
    OpenHome();
    EXPECT_TRUE(home_->loadingPanel->activeSelf());
    std::vector<std::string> shown;
    const double start = h.engine.time().time;
    // The limit of ten seconds keeps an overlay that never hides from hanging the test.
    while (home_->loadingPanel->activeSelf() && h.engine.time().time - start < 10) {
        // Looks at the text on every frame but records it only when it changes, so that each step
        // appears once. The first entry is the text from before the first step.
        if (shown.empty() || shown.back() != home_->_progressingText->text) {
            shown.push_back(home_->_progressingText->text);
        }
        h.Frames(1);
    }
    shown.push_back(home_->_progressingText->text); // the last step also hides it
    const double seconds = h.engine.time().time - start;
    // Only a lower bound: a step lands on the frame after its delay, so the count may take longer
    // than steps times delay but not less.
    EXPECT_GE(seconds, HomeManager::kOverlaySteps * HomeManager::kOverlayStepSeconds);
    // One entry more than there are steps, for the text shown before counting, so shown[1] is
    // "1%". This is an ASSERT because the loop below indexes up to kOverlaySteps.
    ASSERT_EQ(shown.size(), static_cast<size_t>(HomeManager::kOverlaySteps) + 1);
    for (int i = 1; i <= HomeManager::kOverlaySteps; ++i) {
        EXPECT_EQ(shown[static_cast<size_t>(i)], std::to_string(i) + "%");
    }
    EXPECT_FALSE(home_->loadingPanel->activeSelf());
    // isLoad is not touched here: the finished count itself must have marked the overlay as done.
    OpenHome();
    EXPECT_FALSE(home_->loadingPanel->activeSelf()) << "a later visit in the same run";
    // A value of 0 shows that the new screen's count never began, not merely that its panel is
    // hidden.
    EXPECT_EQ(home_->_progressingValue, 0);
}

// A home screen replaced before its overlay has counted (the menu tools reload the scene as it
// arrives) leaves the overlay to the next one.
TEST_F(HomeManagerTest, AnOverlayCutShortRunsOnTheNextHomeScreen) {
    HomeManager::isLoad = false;
    OpenHome();
    // One second is about 20 steps of 0.05 s, so the count is well under way but far from its end
    // when the screen is replaced.
    h.RunRealSeconds(1);
    OpenHome();
    // The overlay is marked as done by reaching its end and not by starting, so the second screen
    // shows it again.
    EXPECT_TRUE(home_->loadingPanel->activeSelf());
}

} // namespace
