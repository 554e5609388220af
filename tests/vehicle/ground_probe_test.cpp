/*
 * Checks when the ground probe reports a car as grounded and which objects it ignores. Cars are
 * spawned at chosen heights, a few frames run the probe, and isGrounded is read back. A miss
 * counts as the point (0, 0), so a car without a track must hang high to read as airborne.
 */
#include "race/start_point.h"
#include "vehicle/car_fixture.h"

using engine::SceneObject;
using testing_support::CarFixture;

namespace {

// Cars hang still where they are put (no gravity): only the probe decides what they touch.
class GroundProbeTest : public CarFixture {
protected:
    void SetUp() override {
        CarFixture::SetUp();
        physics.SetGravity({0, 0});
    }
};

TEST_F(GroundProbeTest, GroundedWhenTheTrackBelowIsNearerThanTheGroundDistance) {
    struct Case {
        const char* name;
        bool track;
        float bodyY;
        bool grounded;
    };
    // The limit lies between body heights of 2.05 and 2.15 above the track.
    const std::vector<Case> cases = {
        {"just within reach", true, 2.05f, true},
        {"just out of reach", true, 2.15f, false},
        {"high above the track", true, 30, false},
        {"no track, near y = 0: a miss reads as (0, 0)", false, 1.5f, true},
        {"no track, high", false, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* ground = c.track ? &Ground(0) : nullptr;
        SceneObject& root = SpawnCar({0, c.bodyY});
        h.Frames(2);
        EXPECT_EQ(ControllerOf(root).isGrounded, c.grounded);
        h.engine.Destroy(root);
        if (ground != nullptr) {
            h.engine.Destroy(*ground);
        }
        h.Frames(1);
    }
}

TEST_F(GroundProbeTest, ProbeSeesNeitherItsOwnCarNorAnOpponentAndCarsPassThrough) {
    SceneObject& player = SpawnCar({0, 30});
    // One unit below and half a unit aside, the opponent is within the probe's reach of about 2,
    // so a probe that saw it would ground the player.
    SceneObject& opponent = SpawnCar({0.5f, 29}, 2);
    auto* marks = opponent.GetComponent<Setting_AiCar>();
    marks->OnCheckChangeTag("Car1", "CoinTrigger1");
    marks->OnCheckChangeLayer(StartPoint::kOpponentLayerName);
    h.Frames(10);
    EXPECT_FALSE(ControllerOf(player).isGrounded);
    EXPECT_FALSE(ControllerOf(opponent).isGrounded);
    EXPECT_NEAR(player.Child(0).Position().y, 30, 1e-4f);
    EXPECT_NEAR(opponent.Child(0).Position().y, 29, 1e-4f);
}

} // namespace
