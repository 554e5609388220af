// The ad network's consent form and the menus' own dialogs share the screen one at a time: a
// form that arrives while a dialog is open waits for it to close, and Back while the form
// shows is the form's, not the menu's below it. The house network answers in real time, on
// the simulated clock.

#include "race_fixture.h"

#include "app/first_scene.h"
#include "scenes/ads/house_creatives.h"
#include "scenes/home/register_home.h"

#include "platform/ads/house/house_ad_network.h"
#include "platform/ads/mobile_ads.h"
#include "platform/input/input.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/modal.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

namespace {

constexpr const char* kForm = "HouseConsent";
// Longer than the form's three answers from the network.
constexpr double kFormArrives = 3;

class ConsentOverDialogsTest : public testing_support::RaceFixture {
protected:
    ConsentOverDialogsTest() {
        Store().SetInt(keys::Coins, 0);
        scenes::home::RegisterHomeScenes(h.engine);
    }

    static engine::ads::HouseAdSettings Settings(engine::Settings& store) {
        engine::ads::HouseAdSettings s;
        s.inEea = true; // the form is required
        s.creatives = scenes::HouseCreatives();
        s.style = scenes::HouseAdLook();
        s.consentStore = &store;
        s.consentKey = std::string(keys::AdConsent);
        return s;
    }
    // The scene with the ads started in it, as the game's first scene starts them.
    void Start(std::string_view scene) {
        app::OpenFirstScene(h.engine, std::string(scene), true);
        h.Frames(2);
    }
    bool Shown(const std::string& name) { return Find(name) != nullptr; }
    // Real seconds of frames; the frames in which the form and a dialog were both on screen.
    int StackedFramesIn(double seconds) {
        int stacked = 0;
        for (double t = 0; t < seconds; t += engine::SimulatedClock::kFrame) {
            h.Frames(1);
            stacked += Shown(kForm) && engine::ModalOpen(h.engine) ? 1 : 0;
        }
        return stacked;
    }
    std::string Focused() {
        const auto* navigator = h.engine.FindObjectOfType<engine::FocusNavigator>();
        const engine::Component* focused = navigator ? navigator->Focused() : nullptr;
        return focused ? focused->gameObject().name : "none";
    }
    void Hit(engine::Key key) {
        input.PressKey(key);
        h.Frames(1);
        input.ReleaseKey(key);
        h.Frames(2);
    }

    engine::ads::HouseAdNetwork net{h.engine, Settings(Store())};
    engine::ads::MobileAds sdk{h.engine, net};
};

struct DialogCase {
    std::string_view scene;
    const char* open; // none: the dialog opens with its scene
    const char* dialog;
    const char* close;
    const char* focusInDialog;
};

// A case's name in the test list: its letters and digits.
std::string Named(std::string_view words) {
    std::string name;
    std::copy_if(words.begin(), words.end(), std::back_inserter(name),
                 [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    return name;
}

class FormAndDialogTest : public ConsentOverDialogsTest,
                          public ::testing::WithParamInterface<DialogCase> {};

TEST_P(FormAndDialogTest, TheFormWaitsForTheOpenDialogAndThenShowsAlone) {
    const DialogCase& c = GetParam();
    Start(c.scene);
    if (c.open != nullptr) {
        ASSERT_TRUE(Tap(c.open));
    }
    ASSERT_TRUE(Shown(c.dialog));
    EXPECT_EQ(StackedFramesIn(kFormArrives), 0);
    EXPECT_FALSE(Shown(kForm)) << "the form waits while the dialog is open";
    EXPECT_EQ(Focused(), c.focusInDialog) << "the keys stay in the dialog";

    ASSERT_TRUE(Tap(c.close));
    EXPECT_EQ(StackedFramesIn(1), 0);
    ASSERT_TRUE(Shown(kForm)) << "the form comes once the dialog has closed";
    EXPECT_FALSE(Shown(c.dialog));
    EXPECT_EQ(Focused(), "Do not consent") << "the keys move into the form";
    ASSERT_TRUE(Tap("Consent"));
    EXPECT_FALSE(Shown(kForm));
    EXPECT_EQ(StackedFramesIn(kFormArrives), 0) << "answered once";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FormAndDialogTest,
    ::testing::Values(
        DialogCase{scene_names::Startup, nullptr, "Privacy Panel", "Accept", "Accept"},
        DialogCase{scene_names::MainPage, "Privacy", "Privacy Panel", "Later", "Privacy Policy"},
        DialogCase{scene_names::MainPage, "Exit", "Exit Dialog", "No", "No"},
        DialogCase{scene_names::MapSetting, "Track 2", "Not Enough Coins", "Close", "Watch Video"},
        DialogCase{scene_names::Settings, "Comfort", "Comfort Dialog", "Back", "Back"}),
    [](const auto& info) { return Named(std::string(info.param.scene) + info.param.dialog); });

struct BackCase {
    std::string_view scene;
    const char* backOpens; // what Back opens once the form is answered; none: it leaves
};

class BackUnderFormTest : public ConsentOverDialogsTest,
                          public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackUnderFormTest, BackWhileTheFormShowsLeavesTheMenuBelowAlone) {
    const BackCase& c = GetParam();
    Start(c.scene);
    h.RunRealSeconds(kFormArrives);
    ASSERT_TRUE(Shown(kForm));

    Hit(engine::Key::Escape);
    h.RunRealSeconds(1);
    EXPECT_TRUE(Shown(kForm));
    EXPECT_FALSE(engine::ModalOpen(h.engine)) << "no dialog opens under the form";
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), c.scene) << "nor does the menu leave";

    ASSERT_TRUE(Tap("Do not consent"));
    Hit(engine::Key::Escape);
    h.RunRealSeconds(1);
    if (c.backOpens != nullptr) {
        EXPECT_TRUE(Shown(c.backOpens)) << "Back is the menu's again";
    } else {
        EXPECT_NE(h.engine.scenes().ActiveSceneName(), c.scene) << "Back is the menu's again";
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, BackUnderFormTest,
                         ::testing::Values(BackCase{scene_names::MainPage, "Exit Dialog"},
                                           BackCase{scene_names::Settings, nullptr}),
                         [](const auto& info) { return Named(info.param.scene); });

} // namespace
