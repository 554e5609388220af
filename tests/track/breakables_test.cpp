/*
 * Drives crates, a wrecked car and a drum with real collisions in a headless engine and checks
 * what each does on the hit and over the seconds after it. Crates are struck by a thrown block,
 * because their answer depends on speed; the wreck and the drum only need a tagged runner to enter
 * them. Delays are measured in game time from the moment of the hit and checked shortly before or
 * after they fall due. Sounds and shakes are checked by counting.
 */
#include "items_fixture.h"

#include "scenes/items/hazard_templates.h"
#include "scenes/items/item_names.h"
#include "state/keys.h"
#include "track/box_collissio.h"
#include "track/box_collission.h"
#include "track/car_smash_controller.h"
#include "track/drum_blast_controller.h"

#include "platform/device/vibration.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/screen_shake.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
namespace items = scenes::items;

constexpr Vec2 kCrateAt{0, 5};
// Seconds allowed around a deadline, since game time advances in whole frames and never lands
// exactly on it.
constexpr double kFrameSlack = 0.05;
// Limits the wait in Ram, so a block that misses ends the loop and fails the checks instead of
// hanging the test.
constexpr int kStepsToReach = 10;

class Breakables : public testing_support::ItemsFixture {
protected:
    // A floating crate, so that only the ram's blow reaches it.
    Crate& FloatingCrate(bool vibrates) {
        SceneObject& crate = Spawn(
            [vibrates](SceneObject& o) {
                items::BuildCrate(o, vibrates);
                // Set after BuildCrate, which is what gives the crate the body looked up here.
                o.GetComponent<engine::Rigidbody2D>()->gravityScale = 0;
            },
            kCrateAt);
        return *crate.GetComponent<Crate>();
    }
    // A weightless block thrown at the crate at `speed`; the crate is put back afterwards.
    void Ram(Crate& crate, float speed) {
        SceneObject& ram = Spawn(
            [](SceneObject& o) {
                o.AddComponent<engine::Rigidbody2D>().gravityScale = 0;
                // Half a unit wide and started 1.5 to the left, so its front edge begins 1.25 from
                // the crate's centre.
                o.AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};
            },
            kCrateAt - Vec2{1.5f, 0});
        auto* body = ram.GetComponent<engine::Rigidbody2D>();
        body->SetVelocity({speed, 0});
        // Without gravity the block keeps its exact speed until it touches something, so the first
        // change in velocity marks the blow.
        for (int step = 0; step < kStepsToReach && body->velocity().x == speed; ++step) {
            Steps(1);
        }
        // The block goes and the crate is stopped and put back, so a second Ram strikes from the
        // same distance and its speed is the whole impact speed.
        h.engine.Destroy(ram);
        auto* crateBody = crate.GetComponent<engine::Rigidbody2D>();
        crateBody->SetVelocity({});
        crateBody->SetPosition(kCrateAt);
        h.Frames(1);
    }
    static int Plays(const Ref<engine::AudioSource>& sound) { return sound->playCount(); }
};

TEST_F(Breakables, CratesAnswerTheImpactSpeed) {
    struct Case {
        std::vector<float> hits;
        int cracks;
        bool cracked;
        bool burst;
    };
    // The crack starts somewhere above 10 and up to 12, the burst above 15 and up to 16. A second
    // hit of 12 makes no second crack sound. A crate that bursts from whole at 16 never cracks,
    // while 12 and then 16 gives one crack and a burst.
    const std::vector<Case> cases{
        {{10}, 0, false, false}, {{12}, 1, true, false},    {{12, 12}, 1, true, false},
        {{15}, 1, true, false},  {{12, 16}, 1, true, true}, {{16}, 0, false, true},
        {{20}, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hits " + std::to_string(c.hits.size()) + ", last " +
                     std::to_string(c.hits.back()));
        Crate& crate = FloatingCrate(true);
        const Ref<SceneObject> object(crate.gameObject());
        // Taken before the first hit, because a crack swaps the renderer's sprite.
        const auto whole = crate.spriteRenderer->sprite;
        for (float speed : c.hits) {
            Ram(crate, speed);
        }
        EXPECT_EQ(Plays(crate.Crack), c.cracks);
        EXPECT_EQ(crate.spriteRenderer->sprite == crate.ScratchSprite, c.cracked);
        EXPECT_EQ(crate.spriteRenderer->sprite == whole, !c.cracked);
        EXPECT_EQ(Plays(crate.BoxBlast), c.burst ? 1 : 0);
        EXPECT_EQ(Count(items::kCrateBurst), c.burst ? 1 : 0);
        EXPECT_EQ(crate.boxCollider->enabled(), !c.burst) << "a burst crate no longer collides";
        // Long enough for a burst crate to be put away. It is switched off and not destroyed, so
        // the reference must still hold.
        h.RunRealSeconds(2);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->activeSelf(), !c.burst);
        // Cleared away so that the next case's crate is alone at kCrateAt.
        h.engine.Destroy(*object);
        h.RunRealSeconds(2); // the burst effect goes by itself
        EXPECT_EQ(Count(items::kCrateBurst), 0);
    }
}

TEST_F(Breakables, ABurstHidesTheCrateForASecondThenPutsItAway) {
    Crate& crate = FloatingCrate(true);
    Ram(crate, 20);
    // Read after Ram has run its closing frame, so it is slightly later than the blow. That lag
    // has to stay below kFrameSlack for the first check to hold.
    const double burst = GameTime();
    EXPECT_FALSE(crate.spriteRenderer->enabled());
    EXPECT_FALSE(crate.boxCollider->enabled());
    ASSERT_TRUE(crate.temp);
    RunGameUntil(burst, Crate::kBurstSeconds - kFrameSlack);
    EXPECT_TRUE(crate.gameObject().activeSelf());
    RunGameUntil(burst, Crate::kBurstSeconds + kFrameSlack);
    EXPECT_FALSE(crate.gameObject().activeSelf());
    // The renderer and collider are back on although the object is inactive, so activating it
    // again would give a visible, solid crate.
    EXPECT_TRUE(crate.spriteRenderer->enabled());
    EXPECT_TRUE(crate.boxCollider->enabled());
    EXPECT_FALSE(crate.temp);
}

TEST_F(Breakables, OnlyTheLoudCrateShakesTheDeviceAndOnlyWhileVibrationIsZero) {
    struct Case {
        bool loudCrate;
        int vibrationSetting;
        int shakes;
    };
    // Only 0 lets the device shake; 2 silences it just as 1 does. The crate built with false stays
    // still even at 0.
    for (const Case& c : {Case{true, 0, 1}, Case{true, 1, 0}, Case{true, 2, 0}, Case{false, 0, 0},
                          Case{false, 1, 0}}) {
        SCOPED_TRACE(std::string(c.loudCrate ? "BoxCollission" : "BoxCollissio") + ", Vibration " +
                     std::to_string(c.vibrationSetting));
        Store().SetInt(keys::Vibration, c.vibrationSetting);
        Crate& crate = FloatingCrate(c.loudCrate);
        EXPECT_EQ(dynamic_cast<BoxCollission*>(&crate) != nullptr, c.loudCrate);
        // The counter keeps running from case to case, so only the difference belongs to this hit.
        const int before = engine::VibrationCount();
        Ram(crate, 20);
        EXPECT_EQ(engine::VibrationCount() - before, c.shakes);
        h.engine.Destroy(crate.gameObject());
        h.Frames(1);
    }
}

// The comfort options part the two: "Vibration" the device's motor, "ScreenShake" the view.
TEST_F(Breakables, ABurstShakesTheViewAndVibratesEachAsTheComfortOptionsSay) {
    struct Case {
        int vibrationSetting;
        std::optional<int> screenShake; // none: never stored
        int vibrations;
        int shakes;
    };
    // The absent case has to come first: the store lasts for the whole test, and once a later case
    // has written ScreenShake nothing removes it. Absent counts as on, so that case expects one
    // shake of the view.
    for (const Case& c : {Case{0, std::nullopt, 1, 1}, Case{0, keys::Off, 1, 0},
                          Case{1, keys::On, 0, 1}, Case{1, keys::Off, 0, 0}}) {
        SCOPED_TRACE("Vibration " + std::to_string(c.vibrationSetting) + ", ScreenShake " +
                     (c.screenShake ? std::to_string(*c.screenShake) : "absent"));
        Store().SetInt(keys::Vibration, c.vibrationSetting);
        if (c.screenShake) {
            Store().SetInt(keys::ScreenShake, *c.screenShake);
        }
        Crate& crate = FloatingCrate(true);
        const int vibrations = engine::VibrationCount();
        const int shakes = engine::ScreenShakeCount();
        Ram(crate, 20);
        EXPECT_EQ(engine::VibrationCount() - vibrations, c.vibrations);
        EXPECT_EQ(engine::ScreenShakeCount() - shakes, c.shakes);
        h.engine.Destroy(crate.gameObject());
        h.Frames(1);
    }
}

class Wreck : public testing_support::ItemsFixture {
protected:
    void SetUp() override {
        wreck = Spawn(items::BuildWreck, {0, 0}).GetComponent<CarSmash_Controller>();
    }
    // Asks for both halves of the swap, so a wreck showing both cars or neither is not taken for a
    // smashed one.
    bool Smashed() const { return !wreck->Car[0]->activeSelf() && wreck->Car[1]->activeSelf(); }

    CarSmash_Controller* wreck = nullptr;
};

TEST_F(Wreck, SmashesOnceAndRestoresItselfThreeSecondsLater) {
    SceneObject& runner = Runner();
    const int shakes = engine::VibrationCount();
    MoveTo(runner, {0, 0});
    const double smashed = GameTime();
    EXPECT_TRUE(Smashed());
    // IsSmokeCheck is true while the wreck is armed. It turns false with the smash and comes back
    // with the restore, together with the collider.
    EXPECT_FALSE(wreck->IsSmokeCheck);
    EXPECT_FALSE(wreck->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(wreck->Smoke->isPlaying());
    EXPECT_EQ(wreck->CrackSound->playCount(), 1);
    EXPECT_EQ(engine::VibrationCount() - shakes, 1);
    EXPECT_TRUE(wreck->CarFinish->activeSelf());

    PassOver(runner, {0, 0});
    // Still counted from the first smash, so the second pass must neither sound again nor put off
    // the restore.
    RunGameUntil(smashed, CarSmash_Controller::kRestoreSeconds - kFrameSlack);
    EXPECT_TRUE(Smashed());
    EXPECT_EQ(wreck->CrackSound->playCount(), 1) << "driven into again, it smashes once";
    RunGameUntil(smashed, CarSmash_Controller::kRestoreSeconds + kFrameSlack);
    EXPECT_FALSE(Smashed());
    EXPECT_TRUE(wreck->Car[0]->activeSelf());
    EXPECT_TRUE(wreck->IsSmokeCheck);
    EXPECT_TRUE(wreck->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(wreck->CarFinish->activeSelf());

    MoveTo(runner, {0, 0});
    EXPECT_TRUE(Smashed()) << "armed again";
    EXPECT_EQ(wreck->CrackSound->playCount(), 2);
}

TEST_F(Wreck, ComputerCarsAndAnOffSwitchDoNotShake) {
    for (const char* tag : testing_support::kComputerTags) {
        PassOver(Runner(tag), {0, 0});
    }
    EXPECT_FALSE(Smashed());
    EXPECT_TRUE(wreck->IsSmokeCheck);
    // The wreck was built in SetUp, before this write, so the setting has to be read at the smash
    // and not kept from the start.
    Store().SetInt(keys::Vibration, 1);
    const int shakes = engine::VibrationCount();
    PassOver(Runner(), {0, 0});
    // Without this, the unchanged count below could simply mean that nothing was hit.
    EXPECT_TRUE(Smashed());
    EXPECT_EQ(engine::VibrationCount(), shakes);
}

class Drum : public testing_support::ItemsFixture {
protected:
    void SetUp() override {
        drumObject = Spawn(items::BuildDrum, {0, 0});
        drum = drumObject->GetComponent<DrumBlast_Controller>();
        sound = drumObject->GetComponent<engine::AudioSource>();
    }
    // The player's pickup enters; the game time it did.
    double SetOff() {
        MoveTo(Runner(), {0, 0});
        return GameTime();
    }
    void ExpectFuse() {
        // The slow motion starts on entry, before there is any fire or sound.
        EXPECT_FLOAT_EQ(h.engine.time().timeScale, drum->timescaleValue);
        EXPECT_FALSE(drum->fire->activeSelf());
        EXPECT_TRUE(drum->drum->activeSelf());
        EXPECT_EQ(sound->playCount(), 0);
    }
    void ExpectBurning() {
        EXPECT_TRUE(drum->fire->activeSelf());
        EXPECT_FALSE(drum->drum->activeSelf());
        EXPECT_EQ(sound->playCount(), 1);
    }

    // The drum destroys itself at the end, and this reference then tests false. The two plain
    // pointers below do not, so they may be used only while it still holds.
    Ref<SceneObject> drumObject;
    DrumBlast_Controller* drum = nullptr;
    engine::AudioSource* sound = nullptr;
};

TEST_F(Drum, FuseFireAndSmoulderOnGameTime) {
    const double lit = SetOff();
    ExpectFuse();
    // The waits add up from the entry: the blast comes after waitTimeValue1, normal speed returns
    // waitTimeValue2 later, and the object goes kSmoulderSeconds after that.
    RunGameUntil(lit, drum->waitTimeValue1 + kFrameSlack);
    ExpectBurning();
    EXPECT_FLOAT_EQ(h.engine.time().timeScale, drum->timescaleValue);
    RunGameUntil(lit, drum->waitTimeValue1 + drum->waitTimeValue2 + kFrameSlack);
    EXPECT_EQ(h.engine.time().timeScale, 1);
    // Worked out while the drum exists, since its fields cannot be read once it is gone.
    const double smoulder =
        drum->waitTimeValue1 + drum->waitTimeValue2 + DrumBlast_Controller::kSmoulderSeconds;
    RunGameUntil(lit, smoulder - kFrameSlack);
    EXPECT_TRUE(drumObject);
    RunGameUntil(lit, smoulder + kFrameSlack);
    EXPECT_FALSE(drumObject);
}

// The pause menu writes 0 and then 1: the drum goes on at normal speed and still finishes.
TEST_F(Drum, APauseDuringTheSlowMotionEndsItButTheDrumStillFinishes) {
    const double lit = SetOff();
    // One game second past the blast, which falls inside the slow motion only while waitTimeValue2
    // is longer than that.
    RunGameUntil(lit, drum->waitTimeValue1 + 1);
    h.engine.time().timeScale = 0;
    const double paused = GameTime();
    h.RunRealSeconds(3);
    // At a scale of 0 three real seconds add no game time, so the comparison can be exact and the
    // drum's waits stand still.
    EXPECT_EQ(GameTime(), paused);
    ExpectBurning();
    // Resuming writes 1 and not the drum's slow value, so the slow motion ends early. The
    // deadlines below stay the same because they count game time.
    h.engine.time().timeScale = 1;
    const double total =
        drum->waitTimeValue1 + drum->waitTimeValue2 + DrumBlast_Controller::kSmoulderSeconds;
    RunGameUntil(lit, drum->waitTimeValue1 + drum->waitTimeValue2 + kFrameSlack);
    EXPECT_EQ(h.engine.time().timeScale, 1);
    RunGameUntil(lit, total + kFrameSlack);
    EXPECT_FALSE(drumObject);
}

TEST_F(Drum, ComputerCarsPassItAndASecondEntryLightsItAgain) {
    for (const char* tag : testing_support::kComputerTags) {
        PassOver(Runner(tag), {0, 0});
    }
    EXPECT_EQ(h.engine.time().timeScale, 1);
    EXPECT_EQ(sound->playCount(), 0);
    SceneObject& runner = Runner();
    const double lit = SetOff();
    // Enters while the first fuse is still burning. Both blasts must be heard by one slack after
    // the first is due, so this move has to take less than kFrameSlack of game time.
    MoveTo(runner, {0, 0});
    RunGameUntil(lit, drum->waitTimeValue1 + kFrameSlack);
    EXPECT_EQ(sound->playCount(), 2) << "each entry has its own blast";
}

} // namespace
