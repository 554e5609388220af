// The settings panel: what it shows from the store, what its controls store, and that each
// preference takes effect: volumes in the mixer, the quality level in the engine, the preset
// on the window; and in a race, the coin sound and the distance read-out.

#include "menus/home_fixture.h"

#include "menus/settings_loader.h"
#include "menus/settings_menu.h"
#include "state/first_run.h"
#include "state/keys.h"

#include "platform/device/window_size.h"
#include "platform/render/quality.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;
using engine::SceneObject;

// Opens the settings panel, and later the race's settings loader, in a headless scene and compares
// three places after each step: the text and controls on screen, the keys in the store, and the
// effect in the mixer, engine level or window height. Values a test puts in the store go in before
// the scene opens, because that is when the panel and the loader read them. Slider changes reach
// the store at once, toggle changes when a frame ends, and mixer gains are read after a frame. The
// tests therefore mix direct calls with h.Frames, and the order of the two matters.
std::shared_ptr<const engine::AudioClip> Clip() {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(engine::AudioClip::kSampleRate, 0);
    return clip;
}

class SettingsMenuTest : public testing_support::HomeFixture {
protected:
    // The quality level is static engine state and outlives a test. Without this reset, the level
    // set by TheQualityLevelGoesToTheEngine would carry over into tests that expect "High" from an
    // engine nobody has touched.
    ~SettingsMenuTest() override {
        engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kHighest);
    }

    // The panel with its controls wired to it, as the scenes wire them, and two playing
    // sounds: an effect and the music.
    void OpenPanel() {
        // The references and listeners are set while the scene is being built, so the panel is
        // fully wired when Open returns and the tests start to use it.
        Open([this](engine::Scene& scene) {
            SceneObject& o = Object(scene, "Settings");
            auto& panel = o.AddComponent<SettingsMenu>();
            panel.engineVolume = o.AddChild("Sound").AddComponent<engine::Slider>();
            panel.musicVolume = o.AddChild("Music").AddComponent<engine::Slider>();
            panel.showDistance = o.AddChild("Distance").AddComponent<engine::Toggle>();
            panel.coinAudio = o.AddChild("Coin Sound").AddComponent<engine::Toggle>();
            panel.currentResolution = o.AddChild("Resolution").AddComponent<engine::Text>();
            panel.currentQuality = o.AddChild("Quality").AddComponent<engine::Text>();
            // The listeners hold this handle by value because they outlive the callback. Capturing
            // its locals by reference would leave them dangling.
            const Ref<SettingsMenu> self(panel);
            // The value passed to the listener is dropped: the setters take no argument and read
            // the panel's own control, so a test changes a setting by moving the control.
            panel.engineVolume->onValueChanged.AddListener(
                [self](float) { self->SetEngineVolume(); });
            panel.musicVolume->onValueChanged.AddListener(
                [self](float) { self->SetMusicVolume(); });
            panel.showDistance->onValueChanged.AddListener(
                [self](bool) { self->SetShowDistance(); });
            panel.coinAudio->onValueChanged.AddListener([self](bool) { self->SetCoinAudio(); });
            panel_ = panel;
            effect_ = Playing(o, "Effect", engine::MixerGroup::Effects);
            music_ = Playing(o, "Tune", engine::MixerGroup::Music);
        });
    }
    // The volume of 0.8 is deliberately not 1, so a measured gain shows both factors, source and
    // group: with the group at 0.5 the result is 0.4.
    static engine::AudioSource& Playing(SceneObject& parent, std::string name,
                                        engine::MixerGroup group) {
        auto& source = parent.AddChild(std::move(name)).AddComponent<engine::AudioSource>();
        source.clip = Clip();
        // Looping keeps the source playing however many frames a test runs; a clip that ended
        // would no longer have a gain worth measuring.
        source.loop = true;
        source.output = group;
        source.volume = 0.8f;
        source.Play();
        return source;
    }
    // Runs a frame first so that the mixer has taken up the latest volumes. That frame also ends
    // any wait for a toggle to be stored, so don't call this between a flip and a check that
    // nothing is written yet.
    float Heard(const engine::AudioSource& source) {
        h.Frames(1);
        return audio.StateOf(source).gain;
    }

    // These are filled by OpenPanel and empty before it, so a test has to call it first.
    Ref<SettingsMenu> panel_;
    Ref<engine::AudioSource> effect_;
    Ref<engine::AudioSource> music_;
};

// Everything off and at 0, except the quality level, never chosen: it names the engine's.
TEST_F(SettingsMenuTest, AFreshInstallationShowsEverythingOffWithoutWriting) {
    OpenPanel();
    EXPECT_FALSE(panel_->showDistance->isOn());
    EXPECT_FALSE(panel_->coinAudio->isOn());
    // A missing resolution key reads as preset 0, whose label is "500".
    EXPECT_EQ(panel_->currentResolution->text, "500");
    EXPECT_EQ(panel_->currentQuality->text, "High");
    EXPECT_EQ(panel_->engineVolume->value(), 0);
    EXPECT_EQ(panel_->musicVolume->value(), 0);
    // Toggles write at the end of a frame, so a write set off by filling in the controls would
    // show up only now. Checking the keys without these frames would miss it.
    h.Frames(2);
    for (std::string_view key : {keys::EngineVolume, keys::MusicVolume, keys::ShowDistance,
                                 keys::CoinAudio, keys::Resolution, keys::Quality}) {
        EXPECT_FALSE(Store().HasKey(key)) << key;
    }
}

TEST_F(SettingsMenuTest, AfterTheFirstRunValues) {
    // Written before the panel opens, since the controls take their positions from the store at
    // that point.
    WriteFirstRunValues(Store(), 0);
    OpenPanel();
    EXPECT_TRUE(panel_->showDistance->isOn());
    EXPECT_TRUE(panel_->coinAudio->isOn());
    EXPECT_EQ(panel_->currentResolution->text, "1080P");
    EXPECT_EQ(panel_->currentQuality->text, "High");
    EXPECT_FLOAT_EQ(panel_->engineVolume->value(), 0.74f);
    EXPECT_FLOAT_EQ(panel_->musicVolume->value(), 1.0f);
    // Nobody moves a slider here: 0.8 × 0.74 = 0.592 comes from opening the panel alone.
    EXPECT_FLOAT_EQ(Heard(*effect_), 0.8f * 0.74f) << "the stored volume is heard";
}

// A toggle stores its state as the frame ends: the last flip of the frame counts.
TEST_F(SettingsMenuTest, TogglesStoreAtTheEndOfTheFrame) {
    OpenPanel();
    panel_->showDistance->Flip();
    EXPECT_FALSE(Store().HasKey(keys::ShowDistance)) << "not before the frame ends";
    h.Frames(1);
    EXPECT_EQ(Store().GetInt(keys::ShowDistance), keys::On);
    panel_->showDistance->Flip();
    h.Frames(1);
    EXPECT_EQ(Store().GetInt(keys::ShowDistance), keys::Off);
    // From off, three flips give on, off, on, and only the final state is stored. An odd number is
    // needed: after two flips the toggle would be back at off.
    panel_->coinAudio->Flip();
    panel_->coinAudio->Flip();
    panel_->coinAudio->Flip();
    h.Frames(1);
    EXPECT_EQ(Store().GetInt(keys::CoinAudio), keys::On);
}

TEST_F(SettingsMenuTest, AVolumeChangeIsHeard) {
    WriteFirstRunValues(Store(), 0);
    OpenPanel();
    panel_->engineVolume->SetValue(0.25f);
    // Checked before any frame has run: a slider stores its value inside SetValue, unlike the
    // toggles.
    EXPECT_FLOAT_EQ(Store().GetFloat(keys::EngineVolume), 0.25f);
    EXPECT_FLOAT_EQ(Heard(*effect_), 0.8f * 0.25f);
    // The music group is still at the first-run 1.0, so the source's own 0.8 comes through
    // unchanged.
    EXPECT_FLOAT_EQ(Heard(*music_), 0.8f) << "the music keeps its own volume";
    panel_->musicVolume->SetValue(0.5f);
    EXPECT_FLOAT_EQ(Store().GetFloat(keys::MusicVolume), 0.5f);
    EXPECT_FLOAT_EQ(Heard(*music_), 0.4f);
    panel_->engineVolume->SetValue(0);
    EXPECT_EQ(Heard(*effect_), 0);
}

TEST_F(SettingsMenuTest, TheQualityLevelGoesToTheEngine) {
    Store().SetInt(keys::Quality, 0);
    OpenPanel();
    EXPECT_EQ(panel_->currentQuality->text, "Low");
    panel_->SetQualityLevel(3);
    EXPECT_EQ(Store().GetInt(keys::Quality), 3);
    EXPECT_EQ(panel_->currentQuality->text, "Medium");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    // Level 1 has to follow level 3: the label is left as it was, so "Medium" here is the text of
    // the previous level, while the store and the engine do move to 1.
    panel_->SetQualityLevel(1);
    EXPECT_EQ(Store().GetInt(keys::Quality), 1);
    EXPECT_EQ(panel_->currentQuality->text, "Medium") << "1 has no label";
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    panel_->SetQualityLevel(5);
    EXPECT_EQ(panel_->currentQuality->text, "High");
}

TEST_F(SettingsMenuTest, TheResolutionPresetSizesTheWindow) {
    OpenPanel();
    // Starts at 1 because a fresh panel already shows "500"; this way preset 0 has to bring that
    // label back.
    for (const auto& [preset, label, lines] :
         {std::tuple{1, "720P", 720}, std::tuple{0, "500", 500}, std::tuple{2, "1080P", 1080}}) {
        panel_->SetResolution(preset);
        EXPECT_EQ(Store().GetInt(keys::Resolution), preset);
        EXPECT_EQ(panel_->currentResolution->text, label);
        EXPECT_EQ(engine::RequestedWindowHeight(), lines);
    }
    // 7 is no known preset. The number is stored as given, while the label and the window height
    // read the same as for preset 2.
    panel_->SetResolution(7);
    EXPECT_EQ(Store().GetInt(keys::Resolution), 7);
    EXPECT_EQ(panel_->currentResolution->text, "1080P");
    EXPECT_EQ(engine::RequestedWindowHeight(), 1080);
}

// In a race: the coin sound at full volume unless switched off, the distance read-out
// shown unless switched off; never stored counts as on.
TEST_F(SettingsMenuTest, TheRaceFollowsTheToggles) {
    struct Case {
        const char* name;
        // Empty means that the key is left out of the store, which is different from storing off.
        std::optional<int32_t> stored;
        bool on;
    };
    // Only keys::On and a missing key count as on; keys::Yes is a different value and switches
    // both off.
    for (const Case& c : {Case{"never stored", std::nullopt, true}, Case{"on", keys::On, true},
                          Case{"off", keys::Off, false}, Case{"1", keys::Yes, false}}) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case stored; "never stored" depends on the keys being absent.
        Store().DeleteAll();
        if (c.stored) {
            Store().SetInt(keys::CoinAudio, *c.stored);
            Store().SetInt(keys::ShowDistance, *c.stored);
        }
        Ref<SettingsLoader> loader;
        Open([&](engine::Scene& scene) {
            SceneObject& o = Object(scene, "Race");
            auto& l = o.AddComponent<SettingsLoader>();
            // Playing sets the volume to 0.8, so the 1 expected below must have come from the
            // loader.
            l.coinAudio = Playing(o, "Coin Sound", engine::MixerGroup::Effects);
            l.distanceReadout = o.AddChild("Distance");
            loader = l;
        });
        EXPECT_EQ(loader->distanceReadout->activeSelf(), c.on);
        // The volume is 1 even when the sound is switched off, so the silence measured next does
        // not come from this field.
        EXPECT_EQ(loader->coinAudio->volume, 1);
        EXPECT_EQ(Heard(*loader->coinAudio), c.on ? 1.0f : 0.0f);
    }
}

} // namespace
