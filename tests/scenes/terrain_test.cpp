/*
 * Checks the ground from its height profile to the way cars rest on it. The first tests work on
 * plain numbers: hills made from a seed, climbs and ramps cut into them, and the reduced outline
 * that stands in for the samples. The fixture tests then build terrain from such a profile, drop
 * boxes or cars on it, let the physics run and compare positions with the profile's height at the
 * same x. The last ones cover the walls at both ends and which parts of a car the ground and the
 * pickups may meet.
 */
#include "scenes/drive_fixture.h"

#include "scenes/items/item_parts.h"
#include "scenes/terrain/ground_outline.h"

#include "platform/physics/contact_recorder.h"
#include "platform/render/sprite_renderer.h"

#include <cmath>

using engine::SceneObject;
using scenes::HeightProfile;
using testing_support::DriveFixture;

namespace {

constexpr float kDegToRad = 3.14159265f / 180;

class TerrainTest : public DriveFixture {};

TEST(HeightProfileTest, HillsRiseOutOfAFlatStartAndRepeatForASeed) {
    scenes::RollingHills hills;
    hills.seed = 7;
    const HeightProfile a = scenes::MakeRollingHills(hills);
    const HeightProfile b = scenes::MakeRollingHills(hills);
    EXPECT_EQ(a.heights, b.heights);
    hills.seed = 8;
    EXPECT_NE(scenes::MakeRollingHills(hills).heights, a.heights);
    // The profile is made of samples at a fixed spacing, so its end may miss the asked length by
    // up to one step.
    EXPECT_NEAR(a.endX(), hills.startX + hills.length, hills.spacing);
    for (float x = hills.startX; x < hills.startX + hills.flatStart; x += 1) {
        EXPECT_FLOAT_EQ(a.HeightAt(x), hills.baseHeight);
    }
    float highest = 0;
    for (float h : a.heights) {
        highest = std::max(highest, std::fabs(h));
    }
    // Without this a profile that stayed flat all along would pass the checks above.
    EXPECT_GT(highest, 1);
}

TEST(HeightProfileTest, ClimbsAndRampsAreCutIntoTheProfile) {
    scenes::RollingHills hills;
    HeightProfile climb = scenes::MakeRollingHills(hills);
    scenes::AddClimb(climb, 200, 30, 25);
    const float foot = climb.HeightAt(200);
    // A climb rises by its length times the tangent of its angle: 30 m at 25 degrees gives about
    // 13.99 m, and halfway, at 215, about 6.99 m.
    EXPECT_NEAR(climb.HeightAt(230) - foot, 30 * std::tan(25 * kDegToRad), 1e-3f);
    EXPECT_NEAR(climb.HeightAt(215) - foot, 15 * std::tan(25 * kDegToRad), 1e-3f);
    EXPECT_NEAR(climb.HeightAt(231), climb.HeightAt(230), 0.2f); // carries on from the top

    HeightProfile ramp = scenes::MakeRollingHills(hills);
    const HeightProfile plain = ramp;
    scenes::AddRamp(ramp, 300, 6, 15);
    // 6 m at 15 degrees rises by about 1.61 m.
    EXPECT_NEAR(ramp.HeightAt(306) - ramp.HeightAt(300), 6 * std::tan(15 * kDegToRad), 1e-3f);
    // Unlike a climb, which lifts the ground after it, a ramp leaves the ground beyond it at its
    // old height.
    EXPECT_FLOAT_EQ(ramp.HeightAt(320), plain.HeightAt(320)); // drops back
}

// Between two outline points, the line's height at x.
float OutlineHeightAt(const std::vector<engine::Vec2>& outline, float x) {
    // Finds the first segment that ends at or after x and interpolates along it: between (0, 0)
    // and (4, 2), x = 1 gives 0.5. Needs a non-empty outline whose x values strictly increase, as
    // two equal ones would divide by zero. Past the last point it returns the last height.
    for (size_t i = 1; i < outline.size(); ++i) {
        if (x <= outline[i].x) {
            const engine::Vec2 a = outline[i - 1];
            const engine::Vec2 b = outline[i];
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
    }
    return outline.back().y;
}

TEST(GroundOutlineTest, StaysWithinItsToleranceOfEverySampleWithFewerPoints) {
    scenes::RollingHills hills;
    for (scenes::HillWave& wave : hills.waves) {
        wave.amplitude *= 2; // steeper than the hills of any level
    }
    HeightProfile profile = scenes::MakeRollingHills(hills);
    scenes::AddClimb(profile, 300, 25, 20);
    scenes::AddRamp(profile, 600, 7, 18);
    // One more than the number of samples, so the outline with tolerance 0 may keep every sample.
    // From then on each larger tolerance must do with strictly fewer points, which is why the
    // tolerances are listed in rising order.
    size_t previousCount = profile.heights.size() + 1;
    for (float tolerance : {0.0f, 0.005f, scenes::kOutlineTolerance, 0.05f}) {
        SCOPED_TRACE(tolerance);
        const std::vector<engine::Vec2> outline = scenes::GroundOutline(profile, tolerance);
        ASSERT_GE(outline.size(), 2u);
        EXPECT_EQ(outline.front(), (engine::Vec2{profile.startX, profile.heights.front()}));
        EXPECT_EQ(outline.back(), (engine::Vec2{profile.endX(), profile.heights.back()}));
        for (size_t i = 1; i < outline.size(); ++i) {
            EXPECT_GT(outline[i].x, outline[i - 1].x);
        }
        for (size_t i = 0; i < profile.heights.size(); ++i) {
            const float x = profile.XAt(static_cast<int>(i));
            // The extra 1e-4 covers float rounding and matters most where the tolerance is 0.
            EXPECT_NEAR(OutlineHeightAt(outline, x), profile.heights[i], tolerance + 1e-4f) << x;
        }
        EXPECT_LT(outline.size(), previousCount);
        previousCount = outline.size();
    }
    HeightProfile flat;
    flat.heights.assign(100, 1.5f);
    // A level stretch needs only its two ends, however many samples it has.
    EXPECT_EQ(scenes::GroundOutline(flat).size(), 2u);
}

TEST_F(TerrainTest, GroundIsSolidFromAboveAndDrawnAlongItsLength) {
    scenes::RollingHills hills;
    hills.length = 400;
    Terrain(scenes::MakeRollingHills(hills));
    std::vector<SceneObject*> boxes;
    for (float x : {0.0f, 95.5f, 180.25f, 300.0f}) {
        // Dropped from 3 m above the ground at places spread over the length, both on and between
        // whole metres.
        boxes.push_back(&Box({x, ground.HeightAt(x) + 3}, {0.4f, 0.4f}));
    }
    h.RunRealSeconds(3);
    for (SceneObject* box : boxes) {
        // Read again after the fall, because a box may have slid along the slope; the height must
        // be compared where it lies now.
        const float x = box->Position().x;
        SCOPED_TRACE(x);
        EXPECT_GT(box->Position().y, ground.HeightAt(x));
        EXPECT_LT(box->Position().y, ground.HeightAt(x) + 0.6f);
    }
    SceneObject& terrain = *h.engine.Find("Terrain");
    // Start beyond any real x, so that the first shape replaces both limits.
    float drawnFrom = 1e9f;
    float drawnTo = -1e9f;
    for (int i = 0; i < terrain.ChildCount(); ++i) {
        for (const engine::SpriteShape& shape :
             terrain.Child(i).GetComponent<engine::SpriteRenderer>()->sprite->shapes) {
            ASSERT_EQ(shape.points.size(), 4u);
            // The first point of a piece is taken as its left edge and the second as its right
            // one. Together the pieces must reach from one end of the ground to the other.
            drawnFrom = std::min(drawnFrom, shape.points[0].x);
            drawnTo = std::max(drawnTo, shape.points[1].x);
        }
    }
    EXPECT_FLOAT_EQ(drawnFrom, ground.startX);
    EXPECT_FLOAT_EQ(drawnTo, ground.endX());
}

// A box rests on a slope of grass and slides down the same slope iced; a bridge's gap shows
// neither earth nor grass below its deck.
TEST_F(TerrainTest, IceSlipsAndBridgesSpanOpenGaps) {
    constexpr float kSlope = 22;
    HeightProfile slope = Flat(300);
    // The climb runs from -40 to 240, so both boxes, the ice and the bridge all lie on the same
    // slope.
    scenes::AddClimb(slope, -40, 280, kSlope);
    const std::vector<scenes::GroundStretch> stretches{
        {scenes::GroundStretch::Kind::Ice, 80, 140},
        {scenes::GroundStretch::Kind::Bridge, 180, 190}};
    Terrain(slope, stretches);
    std::vector<SceneObject*> boxes;
    for (float x : {30.0f, 110.0f}) {
        SceneObject& box = Box({x, ground.HeightAt(x) + 0.3f}, {1, 0.5f});
        // Turned to the angle of the slope, so the box lies flat on it and friction alone decides
        // whether it slides.
        box.SetRotation(kSlope);
        boxes.push_back(&box);
    }
    h.RunRealSeconds(3);
    EXPECT_NEAR(boxes[0]->Position().x, 30, 0.3f) << "grass holds";
    // The ground rises with x, so sliding down means a smaller x; the box must have moved more
    // than 3 m from 110.
    EXPECT_LT(boxes[1]->Position().x, 107) << "ice lets go";
    SceneObject& terrain = *h.engine.Find("Terrain");
    for (int i = 0; i < terrain.ChildCount(); ++i) {
        const auto* drawing = terrain.Child(i).GetComponent<engine::SpriteRenderer>();
        if (drawing == nullptr || drawing->sprite->name != "Ground") {
            continue;
        }
        const scenes::TerrainStyle style;
        for (const engine::SpriteShape& shape : drawing->sprite->shapes) {
            // Only pieces lying wholly between 181 and 189 are looked at, a metre inside each end
            // of the bridge, so the banks on either side do not count.
            if (shape.points[0].x >= 181 && shape.points[1].x <= 189) {
                EXPECT_NE(shape.fill, style.earth) << "open below";
                EXPECT_NE(shape.fill, style.grass);
            }
        }
    }
}

TEST_F(TerrainTest, EveryCarStandsOnIt) {
    scenes::RollingHills hills;
    hills.length = 200;
    Terrain(scenes::MakeRollingHills(hills));
    for (int i = 0; i < static_cast<int>(scenes::CarTable().size()); ++i) {
        SCOPED_TRACE(scenes::CarTable()[i].name);
        // Each car gets its own place, 12 m further on than the one before: index 2 stands at 34.
        CarController& car = CarOnTrack(i, 10 + 12.0f * i);
        h.RunRealSeconds(3);
        const engine::Vec3 at = car.gameObject().Position();
        EXPECT_TRUE(car.isGrounded);
        EXPECT_GT(at.y, ground.HeightAt(at.x));
        // The car must stay where it was put, not merely come to rest somewhere else on the hills.
        EXPECT_NEAR(at.x, 10 + 12.0f * i, 0.3f);
        EXPECT_NEAR(car.GetComponent<engine::Rigidbody2D>()->velocity().Length(), 0, 0.05f);
        // The whole vehicle goes, by its root, so that it is not left on the track for the next
        // car.
        h.engine.Destroy(car.gameObject().root());
    }
}

// However long a pedal is held, the car stays on the ground between the walls at its ends.
TEST_F(TerrainTest, TheGroundEndsInWallsAtBothEnds) {
    Terrain(Flat(100));
    CarController& car = CarOnTrack(0, 0);
    // The same car does both runs: reverse starts at the far wall, where gas has left it, and has
    // to cross the full length within its 1200 frames.
    for (float input : {1.0f, -1.0f}) {
        SCOPED_TRACE(input > 0 ? "gas" : "reverse");
        car.HoriTemp = input;
        float lowest = car.gameObject().Position().y;
        for (int frame = 0; frame < 60 * 20; ++frame) {
            h.Frames(1);
            // Followed on every frame, since a car that dipped through the ground and came back
            // would look fine at the end.
            lowest = std::min(lowest, car.gameObject().Position().y);
        }
        const float x = car.gameObject().Position().x;
        EXPECT_GT(lowest, ground.heights.front()) << "never below the ground";
        EXPECT_GT(x, ground.startX + 2);
        EXPECT_LT(x, ground.endX() - 2);
        // The absolute value lets one check serve both walls; it counts on the ground reaching as
        // far to the left of 0 as to the right.
        EXPECT_GT(std::fabs(x), ground.endX() - 8) << "pressed against the wall";
    }
}

// The ground meets a car's wheels and hull, never its pickup trigger; what the pickup collects
// meets the pickup only, never the wheels or the hull overlapping it.
TEST_F(TerrainTest, GroundMeetsOnlySolidPartsAndPickupsOnlyTheCarsPickup) {
    scenes::RollingHills hills;
    hills.length = 200;
    Terrain(scenes::MakeRollingHills(hills));
    CarController& car = CarOnTrack(0, 20);
    const engine::Vec2 at = car.gameObject().Position().xy();
    const engine::Collider2D* coin = nullptr;
    // The collider is created inside the callback, so its address is handed out through the
    // captured pointer for the comparison below.
    Spawn([&coin](SceneObject& o) { coin = &scenes::items::CircleTrigger(o, 2); }, at);
    h.RunRealSeconds(1);
    const SceneObject& pickup = *car.gameObject().FindChild("CoinTrigger");
    const SceneObject& terrain = *h.engine.Find("Terrain");
    int groundContacts = 0;
    int coinContacts = 0;
    // Box2D lists a contact as soon as two bounding boxes overlap, touching or not, and makes none
    // for a pair that its filter rejects. A forbidden pair therefore shows up here even if the
    // shapes never touch.
    for (b2Contact* c = physics.box2d().GetContactList(); c != nullptr; c = c->GetNext()) {
        const engine::Collider2D* a = engine::ColliderOf(*c->GetFixtureA());
        const engine::Collider2D* b = engine::ColliderOf(*c->GetFixtureB());
        // Either fixture of a contact may be the ground or the coin, so each pair is looked at
        // from both sides.
        for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
            if (&self->gameObject() == &terrain) {
                ++groundContacts;
                EXPECT_FALSE(other->isTrigger) << other->gameObject().name;
            }
            if (self == coin) {
                ++coinContacts;
                EXPECT_EQ(&other->gameObject(), &pickup) << other->gameObject().name;
            }
        }
    }
    EXPECT_GE(groundContacts, 2); // the wheels stand on it
    // Exactly one: none would mean that the pickup misses the coin, more that another part meets
    // it as well.
    EXPECT_EQ(coinContacts, 1);
}

} // namespace
