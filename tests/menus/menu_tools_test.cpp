/*
 * Runs MenuTools in a small scene with a coin read-out, and checks the first-run values, the
 * reload on arrival, the reset key and the helpers for panels, links and quitting. What passes
 * from one arrival to the next lies in the settings store: FirstRun decides whether starting
 * values are written, and Loaded keeps track of the reload. OpenTools counts builds inside the
 * scene's maker, so a reload shows as a second build.
 */
#include "menus/home_fixture.h"

#include "menus/menu_tools.h"

#include "platform/device/open_link.h"
#include "platform/device/window_size.h"
#include "state/developer_mode.h"
#include "state/keys.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;

constexpr int32_t kStartScore = 250;

class MenuToolsTest : public testing_support::HomeFixture {
protected:
    void OpenTools() {
        Open([this](engine::Scene& scene) {
            ++builds;
            engine::SceneObject& o = Object(scene, "Tools");
            auto& tools = o.AddComponent<MenuTools>();
            tools.startScore = kStartScore;
            tools.CoinsTXT = o.AddChild("Coins").AddComponent<engine::Text>();
            // Assigned on each build, since the reload replaces the component that the first build
            // made.
            tools_ = tools;
        });
        h.Frames(2); // the reload, if one was asked for
    }
    // The press and the release get a frame each, so the key is up again before the next call
    // presses it.
    void PressH() {
        input.PressKey(engine::Key::H);
        h.Frames(1);
        input.ReleaseKey(engine::Key::H);
        h.Frames(1);
    }

    int builds = 0;
    Ref<MenuTools> tools_;
};

TEST_F(MenuToolsTest, TheFirstRunValuesAreWrittenOnce) {
    // Coins from before the first run are kept and the start score is added to them: 40 + 250 =
    // 290.
    Store().SetInt(keys::Coins, 40);
    OpenTools();
    EXPECT_EQ(Store().GetString(keys::FirstRun), "True");
    EXPECT_EQ(Store().GetInt(keys::Coins), 40 + kStartScore);
    EXPECT_EQ(tools_->CoinsTXT->text, std::to_string(40 + kStartScore));
    EXPECT_EQ(Store().GetInt(keys::Car(0)), keys::On);
    EXPECT_EQ(Store().GetFloat(keys::EngineVolume), 0.74f);
    EXPECT_EQ(engine::RequestedWindowHeight(), 1080) << "\"1080P\" takes effect at once";
    EXPECT_FLOAT_EQ(audio.GroupVolume(engine::MixerGroup::Effects), 0.74f);
    // Overwrites a value that the first run wrote. Two more arrivals must neither restore it nor
    // add the start score again.
    Store().SetInt(keys::Resolution, 0);
    OpenTools();
    OpenTools();
    EXPECT_EQ(Store().GetInt(keys::Coins), 40 + kStartScore);
    EXPECT_EQ(Store().GetInt(keys::Resolution), 0) << "not written again";
}

// Each arrival builds the scene twice: it asks for a reload, and the reloaded scene marks it
// done, so the next arrival reloads again.
TEST_F(MenuToolsTest, EachArrivalReloadsTheSceneOnce) {
    h.engine.scenes().Add("Elsewhere", [](engine::Scene&) {});
    for (int arrival = 1; arrival <= 3; ++arrival) {
        builds = 0;
        OpenTools();
        // More frames than the reload needs, so that a scene which kept on reloading would show a
        // third build.
        h.Frames(5);
        EXPECT_EQ(builds, 2) << "arrival " << arrival;
        EXPECT_EQ(Store().GetInt(keys::Loaded), keys::LoadedReloadStarted);
        // Leaving for another scene is what makes the next OpenTools a new arrival.
        h.engine.scenes().LoadScene("Elsewhere");
        h.Frames(2);
    }
}

// H erases everything only for a developer, with a log line; a player's H does nothing.
TEST_F(MenuToolsTest, TheResetKeyNeedsTheDeveloperFlag) {
    DeveloperMode developer;
    h.engine.services().Provide(&developer);
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "developer" : "player");
        developer.on = on;
        // Stored again in each round, because the developer's reset erases it. Without it
        // OpenTools would add the start score and the read-out would not be 900.
        Store().SetString(keys::FirstRun, keys::FirstRunDone);
        Store().SetInt(keys::Coins, 900);
        Store().SetInt(keys::Engine(1), 3);
        OpenTools();
        // Created after the scene has opened, so the lines it gathers come from the key press.
        testing_support::LogLines log;
        PressH();
        EXPECT_EQ(Store().HasKey(keys::Coins), !on);
        EXPECT_EQ(Store().HasKey(keys::Engine(1)), !on);
        EXPECT_EQ(Store().HasKey(keys::FirstRun), !on);
        EXPECT_EQ(tools_->CoinsTXT->text, on ? "0" : "900");
        EXPECT_EQ(log.Has("Developer reset: every stored key was deleted"), on);
    }
    // The service points at a local object, so it is withdrawn before that object goes out of
    // scope.
    h.engine.services().Provide<DeveloperMode>(nullptr);
}

TEST_F(MenuToolsTest, TheSwitchesLinksAndQuit) {
    OpenTools();
    engine::SceneObject& panel = h.engine.activeScene().CreateObject("Panel");
    MenuTools::SetFalse(panel);
    EXPECT_FALSE(panel.activeSelf());
    MenuTools::ToggleObject(panel);
    EXPECT_TRUE(panel.activeSelf());
    // The panel is already on: SetTrue must leave it on, where a toggle would switch it off.
    MenuTools::SetTrue(panel);
    EXPECT_TRUE(panel.activeSelf());
    MenuTools::OpenURL("https://example.org/velmora");
    EXPECT_EQ(engine::LastOpenedLink(), "https://example.org/velmora");
    tools_->Exit();
    h.Frames(1);
    EXPECT_TRUE(h.engine.quitRequested);
}

} // namespace
