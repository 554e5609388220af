/*
 * Drives real races with the single control switched on in the settings and checks how the length
 * of a press decides what the car does. The fixture's constructor fills the store first, then a
 * test opens the track, waits for the race to open, presses through the pointer routing and reads
 * the car's state a few frames later.
 */
#include "race_fixture.h"

#include "race/game_manager.h"
#include "race/one_button_drive.h"
#include "state/controls.h"

#include <string>

namespace {

using testing_support::RaceFixture;

class OneButtonTest : public RaceFixture {
protected:
    OneButtonTest() {
        Store().SetInt(keys::currentTrack, 1);
        Store().SetInt(keys::SelectedLevel, 0);
        Store().SetInt(keys::OneButton, keys::On);
    }
    // Usable only after Open, because it goes through the StartPoint of the loaded scene.
    CarController& Car() { return *StartPoint::instance->playerCar; }
    bool Shown(const char* name) {
        const engine::SceneObject* o = Find(name);
        return o != nullptr && o->activeInHierarchy();
    }
    // The finger is still down on return, so the caller has to Lift. A failed ASSERT leaves only
    // this helper, and the calling test runs on.
    void HoldFor(double seconds) {
        ASSERT_TRUE(Hold(std::string(controls::Gas)));
        h.RunRealSeconds(seconds);
    }
    const std::string gas{controls::Gas};
};

TEST_F(OneButtonTest, TheCarDrivesItselfAndTheOneControlBrakesWhenHeldAndJumpsWhenTapped) {
    Open("Track1");
    EXPECT_EQ(Car().HoriTemp, 0) << "nothing before the race opens";
    ASSERT_TRUE(RunUntil([] { return StartPoint::instance->isRace; }));
    h.Frames(2);
    EXPECT_EQ(Car().HoriTemp, 1);
    EXPECT_TRUE(Shown("Gas"));
    EXPECT_TRUE(Shown("One Button Hint"));
    for (const char* other : {"Brake", "Jump", "Horn"}) {
        EXPECT_FALSE(Shown(other)) << other;
    }
    h.RunRealSeconds(3);

    // One press spans both waits: half the tap time at the first check, one and a half times it at
    // the second, so the limit falls between them.
    HoldFor(OneButtonDrive::kTapSeconds / 2);
    EXPECT_EQ(Car().HoriTemp, 1) << "a short press is not yet a brake";
    h.RunRealSeconds(OneButtonDrive::kTapSeconds);
    EXPECT_EQ(Car().HoriTemp, -1) << "held: brakes";
    Lift();
    h.Frames(1);
    EXPECT_EQ(Car().HoriTemp, 1) << "let go: drives on";
    EXPECT_TRUE(Car().gameManager->Jump->enabled()) << "a hold is no jump";

    ASSERT_TRUE(RunUntil([&] { return Car().isGrounded; }));
    ASSERT_TRUE(Tap(gas));
    EXPECT_FALSE(Car().gameManager->Jump->enabled()) << "the tap jumped: the jump reloads";
    EXPECT_EQ(Car().HoriTemp, 1);
}

// A player who only taps (when the car stalls) and holds (now and then, to brake) wins.
TEST_F(OneButtonTest, TapsAndHoldsOfTheOneControlWinTheFirstLevel) {
    Open("Track1");
    const auto* manager = h.engine.FindWithTag(GameManager::kTag)->GetComponent<GameManager>();
    ASSERT_TRUE(RunUntil([] { return StartPoint::instance->isRace; }));
    int holds = 0;
    float slowFor = 0;
    for (int frame = 0; frame < kFrameLimit && !manager->Finished; ++frame) {
        // True at frames 300, 900, 1500 and so on. The frames that HoldFor runs are not counted in
        // `frame`.
        if (frame % 600 == 300) {
            HoldFor(0.6);
            Lift();
            ++holds;
        }
        // Adds up seconds at 60 frames a second and starts again from 0 once the speed reaches
        // 0.5, so a tap comes only after about 60 slow frames in a row.
        slowFor = Car().forwardSpeed < 0.5f ? slowFor + 1.0f / 60 : 0;
        if (slowFor > 1) {
            Tap(gas);
            slowFor = 0;
        }
        h.Frames(1);
    }
    EXPECT_TRUE(manager->Finished);
    EXPECT_GT(holds, 0);
}

} // namespace
